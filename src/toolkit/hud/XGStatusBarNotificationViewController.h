#pragma once

#include "platform/controllers/ViewController.h"

// The root screen of the banner's window: it answers rotation questions for the
// application's own screens.
class XGStatusBarNotificationViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XGStatusBarNotificationViewController)

public:
    explicit XGStatusBarNotificationViewController(QObject *parent = nullptr);
    ~XGStatusBarNotificationViewController() override;

    // The application's top screen, or the root of its first full window other than the
    // banner's own; none when there is no such window.
    ViewController *keyWindowRootViewController() const;

    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;
    StatusBarStyle preferredStatusBarStyle() const override;

protected:
    void loadView() override;
};
