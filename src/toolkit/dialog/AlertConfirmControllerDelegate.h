#pragma once

class AlertConfirmController;

// Told which button closed a confirm dialog.
class AlertConfirmControllerDelegate
{
public:
    virtual ~AlertConfirmControllerDelegate() = default;
    virtual void confirmInAlertConfirmController(AlertConfirmController *controller) = 0;
    virtual void cancelInAlertConfirmController(AlertConfirmController *controller) = 0;
};
