/*
 * Reports the end of a touch to a delegate, after the base class has done its own handling.
 */
#include "toolkit/view/KvAutoKeyboardView.h"

KvAutoKeyboardView::KvAutoKeyboardView(const QRectF &frame)
    : KeyboardAvoidingScrollView(frame)
{
    setShowsVerticalScrollIndicator(false);
}

KvAutoKeyboardView::~KvAutoKeyboardView() = default;

void KvAutoKeyboardView::setDelegate(QObject *owner, const Delegate &delegate)
{
    m_delegateOwner = owner;
    m_delegate = delegate;
}

void KvAutoKeyboardView::setDefaultContentSize()
{
    setContentSize(bounds().size());
}

void KvAutoKeyboardView::touchesEnded(const Touch &touch)
{
    // The base handling may run code that deletes this view. The weak pointer notices that, and it
    // is tested before any member is read.
    const QPointer<KvAutoKeyboardView> self(this);
    KeyboardAvoidingScrollView::touchesEnded(touch);
    if (self && m_delegateOwner && m_delegate.autoKeyboardViewDidTapBackground)
        m_delegate.autoKeyboardViewDidTapBackground(this);
}
