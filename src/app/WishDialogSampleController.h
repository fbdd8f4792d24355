#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class SendBlessController;

// A plain screen that lays the wish dialog over itself for a sample colleague each time it
// comes on screen, so that the dialog, which needs a host, can be seen on its own.
class WishDialogSampleController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WishDialogSampleController)

public:
    explicit WishDialogSampleController(QObject *parent = nullptr);
    ~WishDialogSampleController() override;

    SendBlessController *dialog() const;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    QPointer<SendBlessController> m_dialog;
};
