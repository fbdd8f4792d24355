/*
 * Listens for the keyboard's show and hide notices and adjusts the bottom inset of a scroll view
 * to match. The inset from before the keyboard is saved at the first show and serves as the base
 * until the hide puts it back and clears it. A touch that ends on the view makes the first
 * responder inside it resign.
 */
#include "platform/ui/KeyboardAvoidingScrollView.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keyboard.h"

#include <algorithm>

KeyboardAvoidingScrollView::KeyboardAvoidingScrollView(const QRectF &frame)
    : ScrollView(frame)
{
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, Keyboard::willShowNotification, [this](const Notification &notice) { keyboardWillShow(notice); });
    center->observe(this, Keyboard::willHideNotification, [this](const Notification &notice) { keyboardWillHide(notice); });
}

KeyboardAvoidingScrollView::~KeyboardAvoidingScrollView() = default;

void KeyboardAvoidingScrollView::keyboardWillShow(const Notification &notice)
{
    // A form on a screen that is not shown leaves the keyboard to the one that is.
    if (hostWindow() && !isVisible())
        return;
    const QRectF keyboard = notice.userInfo.value(Keyboard::frameEndKey).toRectF();
    const QRectF shown = convertRectTo(bounds(), nullptr);
    // Both edges are in top-level coordinates. A view ending at 667 with the keyboard's top at 451
    // has 216 covered; one ending at 400 has 0.
    const double covered = std::clamp(shown.bottom() - keyboard.top(), 0.0, shown.height());
    // Saved once, so a second show notice before a hide starts from the original inset instead of
    // adding to the enlarged one.
    if (!m_insetBeforeKeyboard)
        m_insetBeforeKeyboard = contentInset();
    QMarginsF inset = *m_insetBeforeKeyboard;
    inset.setBottom(inset.bottom() + covered);
    setContentInset(inset);

    Application *application = Application::existing();
    View *responder = application ? application->firstResponder() : nullptr;
    if (responder && responder->isDescendantOfView(this) && responder != this) {
        const QRectF rect = responder->convertRectTo(responder->bounds(), this);
        // Comes after the new inset is set, since that inset widens the range the view can scroll
        // through.
        scrollRectToVisible(rect.adjusted(0, -responderMargin, 0, responderMargin), true);
    }
}

void KeyboardAvoidingScrollView::keyboardWillHide(const Notification &)
{
    // Nothing was saved, so there is nothing to undo. Visibility is not checked here: a view
    // hidden while the keyboard was up still gets its inset back.
    if (!m_insetBeforeKeyboard)
        return;
    setContentInset(*m_insetBeforeKeyboard);
    m_insetBeforeKeyboard.reset();
    // Read after the inset is restored: the smaller inset can leave the current offset past the
    // new end, and the view then glides back to the nearest allowed one.
    const QPointF low = minimumContentOffset();
    const QPointF high = maximumContentOffset();
    const QPointF offset = contentOffset();
    const QPointF rest(std::clamp(offset.x(), low.x(), high.x()), std::clamp(offset.y(), low.y(), high.y()));
    if (rest != offset)
        setContentOffset(rest, true);
}

void KeyboardAvoidingScrollView::touchesEnded(const Touch &touch)
{
    Application *application = Application::existing();
    if (View *responder = application ? application->firstResponder() : nullptr;
        responder && responder->isDescendantOfView(this))
        responder->resignFirstResponder();
    ScrollView::touchesEnded(touch);
}
