#pragma once

#include "toolkit/dialog/XibDialog.h"

class Button;
class Label;

// A title, a message and two buttons: cancel answers through the cancel callback, confirm
// through the dismiss callback with 0.
class KvAlertView : public XibDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvAlertView)

public:
    static constexpr double width = 270;

    explicit KvAlertView(const QRectF &frame = QRectF(0, 0, width, 125));
    ~KvAlertView() override;

    static KvAlertView *ALertView();

    Label *lblTitle() const;
    Label *lblContent() const;
    View *buttonsPanel() const;
    Button *btnCancel() const;
    Button *btnConfirm() const;

    // Both texts, with the panel fitted around them.
    void setTitle(const QString &title, const QString &message);

private:
    QPointer<Label> m_lblTitle;
    QPointer<Label> m_lblContent;
    QPointer<View> m_buttonsPanel;
    QPointer<Button> m_btnCancel;
    QPointer<Button> m_btnConfirm;
};
