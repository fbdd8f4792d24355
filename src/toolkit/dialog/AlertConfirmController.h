#pragma once

#include "toolkit/dialog/AlertConfirmControllerDelegate.h"
#include "toolkit/dialog/MaskController.h"

#include <QPointF>

class Button;
class Control;

// Confirm or cancel: the panel slides from below to the middle, and slides back before the
// dialog closes and tells its delegate which button it was.
class AlertConfirmController : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertConfirmController)

public:
    explicit AlertConfirmController(QObject *parent = nullptr);
    ~AlertConfirmController() override;

    // Not owned: forgotten when a QObject delegate goes.
    AlertConfirmControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AlertConfirmControllerDelegate *delegate) { m_delegate.reset(delegate); }
    Button *btnConfirm() const;
    Button *btnCancel() const;

    void actionCancel(Control *sender);
    void actionConfirm(Control *sender);
    // Escape is the cancel button.
    bool escapePressed() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void slideBackAndClose(bool confirmed);

    GuardedRef<AlertConfirmControllerDelegate> m_delegate;
    QPointer<Button> m_btnConfirm;
    QPointer<Button> m_btnCancel;
    QPointF m_restingCenter;
};
