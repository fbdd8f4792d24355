#pragma once

#include "toolkit/dialog/MaskController.h"

class Button;
class Control;
class Label;

// A one-button notice: the button closes it at once, without a callback.
class ConfirmController : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfirmController)

public:
    explicit ConfirmController(QObject *parent = nullptr);
    ~ConfirmController() override;

    Label *lblMessage();
    Button *btnConfirm();

    void confirm(Control *sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPointer<Label> m_lblMessage;
    QPointer<Button> m_btnConfirm;
};
