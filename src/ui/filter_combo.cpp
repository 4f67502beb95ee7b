#include "ui/filter_combo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <string_view>

#include "translation/message_status.h"
#include "ui/status_color.h"

namespace glossator::ui {

namespace {

// An item's index is its filter item number.
static_assert(kStatusDescriptions.size() == kWarningsFilter && kMarkFilters[0].item == kWarningsFilter &&
              kMarkFilters[1].item == kSourceChangedFilter && kFilterItemCount == 7);

// The items' English names, which the status and mark tables hold, for the translators.
[[maybe_unused]] constexpr const char* kItemNames[] = {
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "All"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "New"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "Done"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "To do"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "Modified"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "Warnings"),
    QT_TRANSLATE_NOOP("glossator::ui::TFilterComboBox", "Source changed"),
};

// Highlight behind the selected item, window colour behind the others, the
// text always in the item's colour.
class TFilterItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        painter->save();
        painter->setClipRect(option.rect);
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(FilterItemColor(index.row(), option.palette));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height() + 4);
        return size;
    }
};

}  // namespace

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent)
{
    const auto add = [this](std::string_view item) {
        addItem(tr(QByteArray(item.data(), static_cast<qsizetype>(item.size())).constData()));
    };
    for (const StatusDescription& status : kStatusDescriptions)
        add(status.filterItem);
    // The marks follow the statuses, in the order of their item numbers.
    for (const MarkFilterDescription& mark : kMarkFilters)
        add(mark.filterItem);
    setItemDelegate(new TFilterItemDelegate(this));
    setCurrentIndex(0);
    connect(this, &QComboBox::currentIndexChanged, this, &TFilterComboBox::FollowCurrentColor);
    FollowCurrentColor();
}

QColor TFilterComboBox::ItemColor(int index) const
{
    return FilterItemColor(index, palette());
}

void TFilterComboBox::FollowCurrentColor()
{
    // The closed box shows the chosen item in its colour too.
    QPalette colours = palette();
    const QColor colour = ItemColor(currentIndex());
    colours.setColor(QPalette::ButtonText, colour);
    colours.setColor(QPalette::Text, colour);
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

}  // namespace glossator::ui
