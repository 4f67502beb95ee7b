/*
 * Keeps Space from pressing a button whose window does not show the keyboard focus, by an event
 * filter that is the button's child and goes with it.
 */
#include "ui/button_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace glossator::ui {

namespace {

class TShownFocusSpace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            return false;
        const auto* button = static_cast<QWidget*>(watched);
        // The styles draw a focus frame only on a window with this attribute.
        if (button->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return false;
        // Returning true keeps the key from the button; ignoring the event lets Qt offer it to the
        // parent widget.
        event->ignore();
        return true;
    }
};

}  // namespace

void PressWithSpaceOnlyWhenFocusShows(QAbstractButton* button)
{
    button->installEventFilter(new TShownFocusSpace(button));
}

}  // namespace glossator::ui
