#pragma once

#include "platform/ui/KeyboardAvoidingScrollView.h"

#include <QPointer>

#include <functional>

// The forms' keyboard-avoiding scroll view: a touch on its background puts the keyboard away
// and then tells the delegate.
class KvAutoKeyboardView : public KeyboardAvoidingScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvAutoKeyboardView)

public:
    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        std::function<void(KvAutoKeyboardView *)> autoKeyboardViewDidTapBackground;
    };

    explicit KvAutoKeyboardView(const QRectF &frame = QRectF());
    ~KvAutoKeyboardView() override;

    // Held weakly: the operations apply while `owner` lives.
    void setDelegate(QObject *owner, const Delegate &delegate);
    QObject *delegate() const { return m_delegateOwner; }

    // The content size becomes the bounds size.
    void setDefaultContentSize();

    void touchesEnded(const Touch &touch) override;

private:
    QPointer<QObject> m_delegateOwner;
    Delegate m_delegate;
};
