#pragma once

#include "toolkit/dialog/XibDialog.h"

class Button;
class Control;
class Label;

// A text with a cancel and a confirm button: cancel answers through the cancel callback,
// confirm through the dismiss callback with 0.
class CommonDialog : public XibDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonDialog)

public:
    static constexpr double width = 270;

    explicit CommonDialog(const QRectF &frame = QRectF(0, 0, width, 95));
    ~CommonDialog() override;

    static CommonDialog *dialogWithText(const QString &text);

    Label *lblTitle() const;
    View *buttonsPanel() const;
    Button *btnCancel() const;
    Button *btnConfirm() const;

    // The text, with the panel fitted around it.
    void setText(const QString &text);
    // Normal-state titles; a null title leaves that button as it is.
    void setCancelBtn(const QString &cancelTitle, const QString &confirmTitle);
    // The confirm button alone across the panel: the cancel button and the rule between the
    // two are gone.
    void showConfirmOnly();

    void actionCancel(Control *sender);
    void actionConfirm(Control *sender);

private:
    QPointer<Label> m_lblTitle;
    QPointer<View> m_buttonsPanel;
    QPointer<Button> m_btnCancel;
    QPointer<Button> m_btnConfirm;
    QPointer<View> m_buttonsRule;
};
