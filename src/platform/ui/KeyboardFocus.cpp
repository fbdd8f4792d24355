#include "platform/ui/KeyboardFocus.h"

#include "platform/AppScoped.h"
#include "platform/ui/Application.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/WidgetOf.h"
#include "platform/ui/Window.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace {

// Whether the widget and every view above it take touches: a view that lets touches through
// to what lies below must not be reached by the keyboard either.
bool takesInput(QWidget *widget)
{
    for (QWidget *current = widget; current; current = current->parentWidget()) {
        if (auto *view = qobject_cast<View *>(current); view && !view->isUserInteractionEnabled())
            return false;
    }
    return true;
}

// Whether a tap could reach the widget somewhere: what lies over it (a page pushed or
// sliding over another, a mask, a panel) keeps the keyboard out as it keeps touches out.
bool reachableByTap(QWidget *widget, Window *window)
{
    const QRect shown = widget->visibleRegion().boundingRect();
    const QList<QPointF> fractions{{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (const QPointF &fraction : fractions) {
        const QPoint local(shown.left() + int(shown.width() * fraction.x()), shown.top() + int(shown.height() * fraction.y()));
        if (!widget->visibleRegion().contains(local))
            continue;
        // A widget that lets touches through to its parent (a text field's editor) is reached
        // by the parent's tap: there the parent is what the window finds.
        QWidget *hit = window->childAt(widget->mapTo(window, local));
        if (!hit)
            hit = window;
        if (hit == widget || widget->isAncestorOf(hit) || hit->isAncestorOf(widget))
            return true;
    }
    return false;
}

// Whether a list holds a row a reader can stop on. The focus of a list is read as its row: one
// whose rows say nothing (a form's fields held in rows) or that has none leaves the focus to
// what it holds and to the controls around it.
bool holdsReadableRows(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face || face->role() != QAccessible::List)
        return true;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child && child->role() == QAccessible::ListItem && !child->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool isCandidate(QWidget *widget, Window *window)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()
        && !widget->visibleRegion().isEmpty() && takesInput(widget) && reachableByTap(widget, window)
        && holdsReadableRows(widget);
}

const QString standsForKey = QStringLiteral("platform.keyboardFocus.standsFor");

QList<QWidget *> candidatesIn(Window *window)
{
    QList<QWidget *> found;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (isCandidate(widget, window))
            found.append(widget);
    }
    std::stable_sort(found.begin(), found.end(), [window](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(window, QPoint(0, 0));
        const QPoint pb = b->mapTo(window, QPoint(0, 0));
        if (pa.y() != pb.y())
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return found;
}

bool movingByKey = false;

bool isTabKey(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

} // namespace

KeyboardFocus::KeyboardFocus(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus() = default;

KeyboardFocus *KeyboardFocus::instance()
{
    return appScoped<KeyboardFocus>();
}

void KeyboardFocus::ensureInstalled()
{
    if (QCoreApplication::instance())
        instance();
}

QList<QWidget *> KeyboardFocus::chain()
{
    Application *application = Application::existing();
    if (!application)
        return {};
    const QList<Window *> windows = application->windows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        Window *window = *it;
        if (!window->isVisible() || !window->isUserInteractionEnabled())
            continue;
        const QList<QWidget *> found = candidatesIn(window);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool KeyboardFocus::moveFocus(bool forward)
{
    const QList<QWidget *> widgets = chain();
    if (widgets.isEmpty())
        return false;
    QWidget *current = QApplication::focusWidget();
    qsizetype at = widgets.indexOf(current);
    // The focus may sit on something inside a control, or on a panel holding controls.
    for (QWidget *up = current; at < 0 && up; up = up->parentWidget())
        at = widgets.indexOf(up);
    qsizetype next;
    if (at < 0)
        next = forward ? 0 : widgets.size() - 1;
    else
        next = (at + (forward ? 1 : widgets.size() - 1)) % widgets.size();
    QWidget *target = widgets.at(next);
    // Tab onto the control that has the focus already (the only one, or one Qt handed the focus
    // to unseen) focuses it anew, so that it shows.
    if (target == current)
        target->clearFocus();
    movingByKey = true;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    movingByKey = false;
    return true;
}

bool KeyboardFocus::isMovingByKey()
{
    return movingByKey;
}

Qt::FocusReason KeyboardFocus::lastFocusReason()
{
    KeyboardFocus *focus = QCoreApplication::instance() ? instance() : nullptr;
    return focus ? focus->m_lastFocusReason : Qt::OtherFocusReason;
}

void KeyboardFocus::noteUsed(QWidget *control)
{
    if (control && QCoreApplication::instance())
        Q_EMIT instance()->used(control);
}

void KeyboardFocus::setStandsFor(QWidget *control, QObject *thing)
{
    if (control)
        SideStorage::setValue(control, standsForKey, QPointer<QObject>(thing));
}

QObject *KeyboardFocus::standsFor(const QWidget *control)
{
    const auto *thing = SideStorage::find<QPointer<QObject>>(control, standsForKey);
    return thing ? thing->data() : nullptr;
}

View *KeyboardFocus::textInputOf(const QWidget *widget)
{
    // The nearest view around the widget decides: an editor is a plain widget inside its input.
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *view = qobject_cast<View *>(const_cast<QWidget *>(up)))
            return view->usesKeyboard() ? view : nullptr;
    }
    return nullptr;
}

bool KeyboardFocus::wouldBeginEditing(const QWidget *widget)
{
    const View *input = textInputOf(widget);
    return input && !input->isFirstResponder();
}

bool KeyboardFocus::isFocusShown()
{
    KeyboardFocus *focus = QCoreApplication::instance() ? instance() : nullptr;
    return !focus || focus->m_focusShown;
}

void KeyboardFocus::setFocusShown(bool shown)
{
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    if (QWidget *focused = QApplication::focusWidget())
        focused->update();
    Q_EMIT focusShownChanged(shown);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_lastFocusReason = static_cast<QFocusEvent *>(event)->reason();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        setFocusShown(false);
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    QWidget *widget = widgetOf(watched);
    if (!widget)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    setFocusShown(true);
    Application *application = Application::existing();
    if (!application || widget->window() != application->mainWidget())
        return false;
    // Told once: a key the focused widget leaves comes by again on its way to the parents (a
    // widget counts as its own ancestor, so the focused one is asked for by name).
    if (QWidget *focused = QApplication::focusWidget(); !focused || widget == focused || !widget->isAncestorOf(focused))
        Q_EMIT keyPressed();
    if (!isTabKey(key))
        return false;
    // A web page moves through its own fields and hands the focus back at its end.
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (up->inherits("QWebEngineView"))
            return false;
    }
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    moveFocus(forward);
    // Taken even with nothing to move to: the focus never wanders to what the user cannot see.
    return true;
}
