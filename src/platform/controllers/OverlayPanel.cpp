/*
 * Keeps a panel's button titles, makes its buttons, handles keys and focus, and runs the closing.
 * A tap or key goes through buttonTapped to the delegate and then to close, which moves m_state
 * from Shown to Dismissing and, once any animation is over, to Dismissed. Both act only in the
 * Shown state, so a second tap during the closing does nothing. The delegate may destroy the panel
 * in a call, which is why a QPointer is checked after such calls.
 */
#include "platform/controllers/OverlayPanel.h"

#include "platform/AccessibleViews.h"
#include "platform/controllers/AlertOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

OverlayPanel::OverlayPanel()
{
    // A panel that is never shown and has no parent would have nobody to delete it. The check
    // waits for the event loop, which leaves the caller time to show it or give it a parent.
    QPointer<OverlayPanel> guard(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->wasShown() && !guard->parent())
                delete guard.data();
        },
        Qt::QueuedConnection);
}

OverlayPanel::~OverlayPanel() = default;

int OverlayPanel::addButtonWithTitle(const QString &title)
{
    m_buttonTitles.append(title);
    rebuildIfShown();
    return int(m_buttonTitles.size()) - 1;
}

QString OverlayPanel::buttonTitleAtIndex(int index) const
{
    return m_buttonTitles.value(index);
}

void OverlayPanel::setCancelButtonIndex(int index)
{
    // An index with no title yet becomes -1, so the title has to be added first: with two titles,
    // 0 and 1 are kept and 2 is not.
    m_cancelButtonIndex = validButtonIndex(index);
    rebuildIfShown();
}

int OverlayPanel::firstOtherButtonIndex() const
{
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        if (isOtherButton(i))
            return i;
    }
    return -1;
}

int OverlayPanel::preferredButtonIndex() const
{
    // Searches from the end: with three buttons and cancel at 2 the result is 1. With cancel as
    // the only button it is cancel itself.
    for (int i = int(m_buttonTitles.size()) - 1; i >= 0; --i) {
        if (i != m_cancelButtonIndex)
            return i;
    }
    return m_cancelButtonIndex;
}

void OverlayPanel::keyPressEvent(QKeyEvent *event)
{
    // Enter on the keypad carries KeypadModifier, which must not count as a modifier here.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    int index = -1;
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        index = preferredButtonIndex();
    else if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape)
        index = m_cancelButtonIndex;
    else {
        View::keyPressEvent(event);
        return;
    }
    // Keys meant for the panel never reach what lies below it.
    event->accept();
    // A repeat from a held key is swallowed without a tap.
    if (index >= 0 && !event->isAutoRepeat())
        buttonTapped(index);
}

void OverlayPanel::showEvent(QShowEvent *event)
{
    View::showEvent(event);
    if (m_state != State::Shown)
        return;
    AccessibleViews::announce(this);
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus))
        m_focusBefore = focus;
    setFocus(Qt::PopupFocusReason);
}

void OverlayPanel::hideEvent(QHideEvent *event)
{
    View::hideEvent(event);
    QWidget *focus = QApplication::focusWidget();
    // No focus widget counts as having had it, since hiding may already have cleared the focus.
    // Focus that has moved elsewhere is left there.
    const bool hadFocus = !focus || focus == this || isAncestorOf(focus);
    const QPointer<QWidget> before = std::exchange(m_focusBefore, nullptr);
    if (!hadFocus || !before || !before->isVisible())
        return;
    // The editor inside a text input that stopped editing meanwhile stays unfocused: focusing
    // it would begin editing again.
    if (KeyboardFocus::wouldBeginEditing(before))
        return;
    before->setFocus(Qt::PopupFocusReason);
}

Button *OverlayPanel::buttonAtIndex(int index) const
{
    return m_buttons.value(index);
}

int OverlayPanel::validButtonIndex(int index) const
{
    return index >= 0 && index < m_buttonTitles.size() ? index : -1;
}

void OverlayPanel::rebuildIfShown()
{
    if (m_state != State::New)
        build();
}

void OverlayPanel::dropButtons()
{
    for (Button *button : std::as_const(m_buttons)) {
        button->setHidden(true);
        // Deleted later because a rebuild may be started from within a button's own tap.
        button->deleteLater();
    }
    m_buttons.clear();
}

Button *OverlayPanel::makeButton(int index, const QColor &color, double fontSize)
{
    auto *button = new Button;
    const QString title = m_buttonTitles.at(index);
    button->setTitle(title);
    button->setTitleColor(color);
    button->setTitleColor(color.lighter(160), Control::Highlighted);
    button->titleLabel()->setFont(index == m_cancelButtonIndex ? Font::boldSystemFont(fontSize)
                                                               : Font::systemFont(fontSize));
    button->setAccessibilityLabel(title);
    button->addTarget(this, Control::TouchUpInside, [this, index](Control *) { buttonTapped(index); });
    m_buttons.append(button);
    return button;
}

void OverlayPanel::buttonTapped(int index)
{
    if (m_state != State::Shown)
        return;
    QPointer<OverlayPanel> self(this);
    m_delegate.tell(&Delegate::clickedButtonAtIndex, this, index);
    // If the delegate has already closed the panel in the call above, close returns at once on the
    // state.
    if (self)
        dismissWithClickedButtonIndex(index, true);
}

void OverlayPanel::dismissWithClickedButtonIndex(int index, bool animated)
{
    close(index, animated, true);
}

void OverlayPanel::close(int index, bool animated, bool tell)
{
    if (m_state != State::Shown)
        return;
    // Set before the delegate is told, so a dismiss call made from within it does nothing.
    m_state = State::Dismissing;
    QPointer<OverlayPanel> self(this);
    if (tell) {
        m_delegate.tell(&Delegate::willDismissWithButtonIndex, this, index);
        if (!self)
            return;
    }
    auto finish = [self, index, tell](bool) {
        if (!self)
            return;
        self->m_state = State::Dismissed;
        AlertOverlay::remove(self);
        if (tell)
            self->m_delegate.tell(&Delegate::didDismissWithButtonIndex, self.data(), index);
        if (self)
            self->deleteLater();
    };
    if (animated)
        animateAway(finish);
    else
        finish(true);
}
