#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/controllers/ViewController.h"

#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>

class TabBar;

// Screens side by side under a tab bar; the selected one's view fills the space above the
// bar. The bar goes away while the selected screen is a navigation stack whose pushed
// screens ask for it (hidesBottomBarWhenPushed).
class TabBarController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabBarController)

public:
    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<bool(TabBarController *, ViewController *)> shouldSelectViewController;
        std::function<void(TabBarController *, ViewController *)> didSelectViewController;
    };

    explicit TabBarController(QObject *parent = nullptr);
    ~TabBarController() override;

    QList<ViewController *> viewControllers() const;
    void setViewControllers(const QList<ViewController *> &controllers, bool animated = false);
    // -1 while there are no screens. An index out of range is ignored.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const;
    void setSelectedViewController(ViewController *controller);

    TabBar *tabBar();
    bool isTabBarHidden() const { return m_tabBarHidden; }
    // Where the selected screen's view lies.
    QRectF contentFrame() const;

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    // Called by the screens inside when what decides the bar's visibility changed.
    void updateTabBarVisibility();
    void tabBarItemsChanged();

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childViewControllersForAppearance() const override;

private:
    void select(int index, bool fromTap);
    void layoutContent();

    QList<QPointer<ViewController>> m_controllers;
    int m_selectedIndex = -1;
    QPointer<TabBar> m_tabBar;
    bool m_tabBarHidden = false;
    GuardedDelegate<Delegate> m_delegate;
};
