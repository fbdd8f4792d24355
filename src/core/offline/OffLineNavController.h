#pragma once

#include "platform/controllers/NavigationController.h"

#include <QPointer>

class OffLineNavBar;
class OfflineTipView;

// The home tab's navigation stack: it shows the offline tip while the network is down and the
// root screen is on top, and the tip opens the download manager.
class OffLineNavController : public NavigationController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OffLineNavController)

public:
    explicit OffLineNavController(QObject *parent = nullptr);

    static OffLineNavController *offLineNavController();

    // Remembers the root weakly and pushes it.
    void setRootVC(ViewController *root);
    ViewController *olRootViewController() const { return m_olRootViewController; }
    OffLineNavBar *offlineNavBar();
    OfflineTipView *offlineTip();

    void pushViewController(ViewController *controller, bool animated) override;
    ViewController *popViewControllerAnimated(bool animated) override;

protected:
    NavigationBar *createNavigationBar() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void showTipWhileUnreachable();

    QPointer<ViewController> m_olRootViewController;
};
