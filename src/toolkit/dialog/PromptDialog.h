/*
 * Declares a notice of fixed width whose starting height of 95 gives way to the text's own once
 * setText() runs.
 */
#pragma once

#include "toolkit/dialog/XibDialog.h"

class Button;
class Control;
class Label;

// A text and one button, which answers through the dismiss callback with 0.
class PromptDialog : public XibDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PromptDialog)

public:
    static constexpr double width = 270;

    explicit PromptDialog(const QRectF &frame = QRectF(0, 0, width, 95));
    ~PromptDialog() override;

    Label *lblTitle() const;
    View *buttonsPanel() const;
    Button *btnConfirm() const;

    void setText(const QString &text);
    void setCloseBtn(const QString &title);
    void actionClose(Control *sender);

private:
    // These views hang in the dialog's view tree; the pointers here only refer to them.
    QPointer<Label> m_lblTitle;
    QPointer<View> m_buttonsPanel;
    QPointer<Button> m_btnConfirm;
};
