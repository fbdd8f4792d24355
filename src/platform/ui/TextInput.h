#pragma once

#include "platform/AccessibleViews.h"
#include "platform/GuardedDelegate.h"

#include <QColor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <functional>

// What the one-line and the multi-line text inputs share: the delegate may keep editing from
// beginning or ending and hears when it did, and the editor widget inside follows the input
// as first responder. An input's delegate has shouldBeginEditing, didBeginEditing,
// shouldEndEditing and didEndEditing operations taking the input.
namespace TextInput {

// The input's becomeFirstResponder. `become` is its base class's and answers whether the
// input took the first responder; `began` runs last, and only when editing began just now.
template<class Input, class Delegate>
bool beginEditing(Input *input, QWidget *editor, const GuardedDelegate<Delegate> &delegate,
                  const std::function<bool()> &become, const std::function<void()> &began = {})
{
    if (input->isFirstResponder()) {
        // Still editing, but the keyboard focus may have moved on to a button by Tab.
        editor->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!input->canBecomeFirstResponder())
        return false;
    if (!delegate.allows(&Delegate::shouldBeginEditing, input))
        return false;
    if (!become())
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    delegate.tell(&Delegate::didBeginEditing, input);
    if (began)
        began();
    return true;
}

// The input's resignFirstResponder, likewise: `resign` is its base class's, `ended` runs last.
template<class Input, class Delegate>
bool endEditing(Input *input, QWidget *editor, const GuardedDelegate<Delegate> &delegate,
                const std::function<void()> &resign, const std::function<void()> &ended = {})
{
    if (!input->isFirstResponder())
        return true;
    if (!delegate.allows(&Delegate::shouldEndEditing, input))
        return false;
    resign();
    editor->clearFocus();
    delegate.tell(&Delegate::didEndEditing, input);
    if (ended)
        ended();
    return true;
}

inline void setTextColor(QWidget *editor, const QColor &color)
{
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, color);
    editor->setPalette(palette);
}

// The editing widget inside an input, drawn on the input's own background. Taking the focus
// makes the input the first responder (and gives the focus up when it may not be); a press
// on an input that may not become it does nothing.
template<class Widget, class Input>
class Editor : public Widget
{
public:
    explicit Editor(Input *input)
        : Widget(input)
        , m_input(input)
    {
        this->setAutoFillBackground(false);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::PlaceholderText, QColor(199, 199, 205));
        this->setPalette(palette);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        Widget::focusInEvent(event);
        if (!m_input->isFirstResponder() && !m_input->becomeFirstResponder()) {
            this->clearFocus();
            return;
        }
        AccessibleViews::editorFocused(m_input);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (!m_input->isFirstResponder() && !m_input->becomeFirstResponder()) {
            event->accept();
            return;
        }
        Widget::mousePressEvent(event);
    }

    Input *const m_input;
};

} // namespace TextInput
