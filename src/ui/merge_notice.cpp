/*
 * Builds the notice from the inside out: the phrase for added messages, the removal count around
 * it when there is one, then the save reminder around the whole.
 */
#include "ui/merge_notice.h"

#include <QCoreApplication>

#include "ui/counted_text.h"

namespace glossator::ui {

namespace {

QString Counted(const char* one, const char* many, int count)
{
    return CountedText("glossator::ui::TFRM_Glossator", one, many, count);
}

}  // namespace

QString MergeNotice(int inserted, int deleted)
{
    if (inserted <= 0 && deleted <= 0)
        return QString();
    QString what;
    if (inserted > 0) {
        what = Counted(QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln message added from the reference"),
                       QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln messages added from the reference"),
                       inserted);
        // With 3 inserted and 2 deleted, the finished phrase for 3 fills %1, while 2 fills %Ln and
        // picks the plural form.
        if (deleted > 0)
            what = QCoreApplication::translate("glossator::ui::TFRM_Glossator", "%1, %Ln removed", nullptr, deleted)
                       .arg(what);
    } else {
        // Only reached with deleted above 0, since the first test has returned otherwise.
        what = Counted(QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln message removed"),
                       QT_TRANSLATE_N_NOOP("glossator::ui::TFRM_Glossator", "%Ln messages removed"), deleted);
    }
    return QCoreApplication::translate("glossator::ui::TFRM_Glossator", "%1: save to write them").arg(what);
}

}  // namespace glossator::ui
