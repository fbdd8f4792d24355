/*
 * Gives a dialog the keyboard when it shows and finds the control that Escape should press.
 * shown() reports the dialog to ModalScreens, puts one Escape filter on its view and focuses the
 * topmost, then leftmost, stop; gone() reports that it went. The filter only calls the dialog's
 * escapePressed(), which may in turn ask cancelControl() for something to activate.
 */
#include "toolkit/dialog/DialogKeyboard.h"

#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/View.h"

#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace {

constexpr char kHeardProperty[] = "dialogKeyboard.escapeHeard";

// Hears Escape on its way up from the dialog's controls: the dialog answers it, and the key
// goes no further, to the screen below.
class EscapeInDialog final : public QObject
{
public:
    // A child of the view, so it is deleted along with it, and a dialog that loads a new view
    // needs a new filter.
    EscapeInDialog(ViewController *dialog, View *view)
        : QObject(view)
        , m_dialog(dialog)
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out first, so it does not stop Escape from counting as plain,
        // while Shift+Escape goes on to the base class.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (key->key() != Qt::Key_Escape || !plain)
            return QObject::eventFilter(watched, event);
        key->accept();
        // The repeats of a held key are swallowed too, but only the first press is answered, so
        // one long press does not answer twice.
        if (m_dialog && !key->isAutoRepeat())
            m_dialog->escapePressed();
        return true;
    }

private:
    QPointer<ViewController> m_dialog;
};

// The dialog's controls a person can use now, in reading order.
QList<Control *> usableControls(View *view)
{
    QList<Control *> controls;
    for (Control *control : view->findChildren<Control *>()) {
        if (control->isVisible() && control->isActionable() && (control->focusPolicy() & Qt::TabFocus))
            controls.append(control);
    }
    // Controls may sit in different parents, so they are compared in the view's coordinates: (15,
    // 50) comes before (0, 80), and (0, 80) before (135, 80).
    std::stable_sort(controls.begin(), controls.end(), [view](const Control *a, const Control *b) {
        const QPoint pa = a->mapTo(view, QPoint());
        const QPoint pb = b->mapTo(view, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

// The first thing of the dialog the keyboard stops on: a control, or a text input's editor.
QWidget *firstStop(View *view)
{
    QList<QWidget *> stops;
    for (QWidget *widget : view->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    }
    std::stable_sort(stops.begin(), stops.end(), [view](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(view, QPoint());
        const QPoint pb = b->mapTo(view, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // Null when the list is empty, which shown() takes as nothing to focus.
    return stops.value(0);
}

} // namespace

namespace DialogKeyboard {

void shown(ViewController *dialog)
{
    View *view = dialog ? dialog->viewIfLoaded() : nullptr;
    if (!view)
        return;
    ModalScreens::shown(dialog);
    // The mark stays on the view, so showing the same view again adds no second filter.
    if (!view->property(kHeardProperty).toBool()) {
        view->setProperty(kHeardProperty, true);
        new EscapeInDialog(dialog, view);
    }
    QWidget *first = firstStop(view);
    if (!first)
        return;
    // A field takes the keyboard as a tap on it would: it begins editing.
    if (View *input = KeyboardFocus::textInputOf(first))
        input->becomeFirstResponder();
    else
        first->setFocus(Qt::OtherFocusReason);
}

void gone(ViewController *dialog)
{
    ModalScreens::gone(dialog);
}

Control *cancelControl(ViewController *dialog)
{
    View *view = dialog ? dialog->viewIfLoaded() : nullptr;
    if (!view)
        return nullptr;
    const QList<Control *> controls = usableControls(view);
    for (Control *control : controls) {
        const auto *button = qobject_cast<Button *>(control);
        const QString title = button ? button->currentTitle() : control->accessibilityLabel();
        if (title == QStringLiteral("取消") || title == QStringLiteral("关闭"))
            return control;
    }
    // No title matched: a lone "我知道了" button is still the way out, while two such buttons give
    // null rather than a guess.
    return controls.size() == 1 ? controls.first() : nullptr;
}

} // namespace DialogKeyboard
