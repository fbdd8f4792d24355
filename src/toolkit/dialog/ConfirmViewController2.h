#pragma once

#include "toolkit/dialog/MaskController.h"

class Button;
class Control;
class Label;

// A notice with a title and a message; its button closes it at once, without a callback.
class ConfirmViewController2 : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfirmViewController2)

public:
    explicit ConfirmViewController2(QObject *parent = nullptr);
    ~ConfirmViewController2() override;

    Label *lblTitle();
    Label *lblMessage();
    Button *btnClose();

    void close(Control *sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPointer<Label> m_lblTitle;
    QPointer<Label> m_lblMessage;
    QPointer<Button> m_btnClose;
};
