#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/container/KvTabBarDelegate.h"
#include "toolkit/container/KvTabBarItem.h"

#include <QList>
#include <QPointer>

class KvTabBarView;
class ScrollView;

// Several screens side by side as pages of a horizontal strip, under a row of tabs. Tapping
// a tab scrolls to its page; a swipe that comes to rest selects the page it shows.
//
// The children are set once, before the view loads; pages, items and buttons are built from
// that list when it does.
class KvTabBarController : public ViewController, public KvTabBarDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvTabBarController)

public:
    static constexpr double defaultBarHeight = 45.0;
    // The pause before a tapped tab's page is scrolled to.
    static constexpr double tapDelay = 0.2;

    explicit KvTabBarController(QObject *parent = nullptr);
    ~KvTabBarController() override;

    double topbarHeight() const { return m_topbarHeight; }
    void setTopbarHeight(double height) { m_topbarHeight = height; }
    bool hideBar() const { return m_hideBar; }
    // Hiding is for good: NO leaves a hidden bar hidden.
    void setHideBar(bool hide);

    // The bar a subclass set before the view loaded, or the one made then; a bar set after
    // the view loaded is ignored.
    KvTabBarView *barView() const;
    void setBarView(KvTabBarView *bar);

    qint64 selectedIndex() const { return m_selectedIndex; }
    ViewController *selectedViewCroller() const;
    QList<ViewController *> viewControllers() const;
    // Adopts the screens as children; an empty list is ignored.
    void setViewControllers(const QList<ViewController *> &controllers);
    QList<KvTabBarItem> tabitems() const { return m_tabitems; }

    // Shows the page and moves the indicator without changing the selection.
    void showSubViewCtrlAtIndex(qint64 index, bool animated);
    void setBadgeValue(qint64 value, qint64 index);

    // A tab was tapped.
    void KvTabBar(KvTabBarView *bar, qint64 index) override;

    // The page strip, once the view has loaded.
    ScrollView *pageContainer() const;

protected:
    // After every showing of a page and at the end of every swipe; empty here.
    virtual void didSelectAtIndex(qint64 index);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void layoutPages();
    void scrollDidEndDecelerating();

    double m_topbarHeight = defaultBarHeight;
    bool m_hideBar = false;
    QPointer<KvTabBarView> m_barView;
    qint64 m_selectedIndex = 0;
    QList<QPointer<ViewController>> m_viewControllers;
    QList<KvTabBarItem> m_tabitems;
    QPointer<ScrollView> m_scrollView;
};
