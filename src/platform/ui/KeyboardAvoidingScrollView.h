#pragma once

#include "platform/ui/ScrollView.h"

#include <optional>

struct Notification;

// A scroll view that makes room for the keyboard: when it is about to show, the bottom inset
// grows by the part of the view it will cover and the first responder inside is scrolled
// into sight; when it goes, the inset is put back. A view in a window that is not shown
// leaves the keyboard alone. A touch on the background puts the keyboard away.
class KeyboardAvoidingScrollView : public ScrollView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardAvoidingScrollView)

public:
    // Room kept between the first responder and the keyboard.
    static constexpr double responderMargin = 10;

    explicit KeyboardAvoidingScrollView(const QRectF &frame = QRectF());
    ~KeyboardAvoidingScrollView() override;

    void touchesEnded(const Touch &touch) override;

protected:
    virtual void keyboardWillShow(const Notification &notice);
    virtual void keyboardWillHide(const Notification &notice);

private:
    std::optional<QMarginsF> m_insetBeforeKeyboard;
};
