#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class NavigationController;
class NavigationItem;
class QWidget;
class TabBarController;
class TabBarItem;
class View;
class Window;

// A screen: it makes its view when the view is first asked for, and its containers tell it
// when it comes into view and when it leaves.
//
// Ownership: a container (navigation or tab bar controller, drawer, a presenting screen, a
// window) adopts a screen that has no parent and lets go of it when the screen leaves; see
// Ownership. The screen owns its view.
class ViewController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController)

public:
    // Recorded only: nothing lays views out by these.
    enum RectEdge : unsigned { EdgeNone = 0, EdgeTop = 1, EdgeLeft = 2, EdgeBottom = 4, EdgeRight = 8, EdgeAll = 15 };
    enum InterfaceOrientationMask : unsigned {
        OrientationPortrait = 1u << 1,
        OrientationPortraitUpsideDown = 1u << 2,
        OrientationLandscapeRight = 1u << 3,
        OrientationLandscapeLeft = 1u << 4,
        OrientationLandscape = OrientationLandscapeLeft | OrientationLandscapeRight,
        OrientationAll = OrientationPortrait | OrientationPortraitUpsideDown | OrientationLandscape,
    };
    enum class StatusBarStyle { Default = 0, LightContent = 1 };
    enum class AppearState { Disappeared, Appearing, Appeared, Disappearing };
    using Hook = std::function<void(ViewController *)>;

    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    // The view, made by loadView (then viewDidLoad) on the first request.
    View *view();
    View *viewIfLoaded() const;
    bool isViewLoaded() const;
    // Puts `view` in place of the current one, which is deleted. Null releases the view; the
    // next request makes a new one.
    void setView(View *view);
    // The screen whose view `widget` is, if any.
    static ViewController *fromView(const QWidget *widget);

    QString title() const { return m_title; }
    // Also the title of the navigation item and of the tab bar item.
    void setTitle(const QString &title);
    NavigationItem *navigationItem();
    TabBarItem *tabBarItem();
    void setTabBarItem(TabBarItem *item);
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    // Recorded preferences.
    unsigned edgesForExtendedLayout() const { return m_edgesForExtendedLayout; }
    void setEdgesForExtendedLayout(unsigned edges) { m_edgesForExtendedLayout = edges; }
    bool extendedLayoutIncludesOpaqueBars() const { return m_extendedLayoutIncludesOpaqueBars; }
    void setExtendedLayoutIncludesOpaqueBars(bool includes) { m_extendedLayoutIncludesOpaqueBars = includes; }
    bool automaticallyAdjustsScrollViewInsets() const { return m_automaticallyAdjustsScrollViewInsets; }
    void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) { m_automaticallyAdjustsScrollViewInsets = adjusts; }
    // A navigation stack lays such a screen out under its status strip and bar.
    bool wantsFullScreenLayout() const { return m_wantsFullScreenLayout; }
    void setWantsFullScreenLayout(bool wants) { m_wantsFullScreenLayout = wants; }
    virtual unsigned supportedInterfaceOrientations() const;
    virtual bool shouldAutorotate() const;
    virtual StatusBarStyle preferredStatusBarStyle() const;
    virtual bool prefersStatusBarHidden() const;
    void setNeedsStatusBarAppearanceUpdate() {}

    // Appearance, as containers drive it. A transition begun is ended once; the calls reach
    // the screens inside this one (childViewControllersForAppearance) after this one's.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    AppearState appearState() const { return m_appearState; }
    // Whether the screen is in view or coming into view.
    bool isAppearing() const;

    // Runs before every screen's will-appear step, in the order of adding.
    static int addBeforeWillAppearHook(Hook hook);
    static void removeBeforeWillAppearHook(int token);
    // Runs after every screen's did-appear step, in the order of adding.
    static int addAfterDidAppearHook(Hook hook);
    static void removeAfterDidAppearHook(int token);

    // Child screens.
    QList<ViewController *> childViewControllers() const;
    void addChildViewController(ViewController *child);
    void removeFromParentViewController();
    ViewController *parentViewController() const { return m_parent; }
    virtual void willMoveToParentViewController(ViewController *parent);
    virtual void didMoveToParentViewController(ViewController *parent);

    // Full-screen presentation in the window of this screen. The presenting screen is the
    // outermost container of this one; it gets will/did disappear while the presented one
    // comes into view. Nothing happens when this screen is not in a window or already
    // presents one.
    void presentViewController(ViewController *controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen (or its outermost container) presents, with everything
    // presented above it; otherwise this screen itself, when it was presented.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    // The screen that presents this one or one of its containers.
    ViewController *presentingViewController() const;
    // The screen presented by this one or by one of its containers.
    ViewController *presentedViewController() const;
    bool isBeingPresented() const { return m_beingPresented; }
    bool isBeingDismissed() const { return m_beingDismissed; }

    // The nearest container of each kind.
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;

    // Called by hand, as the platform would under memory pressure.
    virtual void didReceiveMemoryWarning();

    // Escape that no control took, while the screen is in front: before it goes back by the
    // screen's way back, the screen may take it (to ask before throwing away what the person
    // entered). True when it took the key; by default it does not.
    virtual bool escapePressed();

    // The window's root screen: it fills the window, and comes into view and leaves as the
    // window is shown and hidden. The window adopts the screen.
    static void setRootViewController(Window *window, ViewController *controller);
    static ViewController *rootViewController(const Window *window);

protected:
    // Makes the view; the default is a white view the size of the screen.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    // The view made by loadView changed its size.
    virtual void viewDidLayoutSubviews();
    // The screens that come into view and leave with this one.
    virtual QList<ViewController *> childViewControllersForAppearance() const;

    // For containers: links a screen in as a child, or out, without the move calls.
    void attachChild(ViewController *child);
    void detachChild(ViewController *child);
    // The screen's own presentation, for containers that present on its behalf.
    ViewController *ownPresentedViewController() const { return m_presented; }

private:
    ViewController *presentationHost();
    void finishDismissal(const QList<QPointer<ViewController>> &chain, bool animated, std::function<void()> completion);

    QPointer<View> m_view;
    bool m_loadingView = false;
    QString m_title;
    NavigationItem *m_navigationItem = nullptr;
    QPointer<TabBarItem> m_tabBarItem;
    bool m_hidesBottomBarWhenPushed = false;

    unsigned m_edgesForExtendedLayout = EdgeAll;
    bool m_extendedLayoutIncludesOpaqueBars = false;
    bool m_automaticallyAdjustsScrollViewInsets = true;
    bool m_wantsFullScreenLayout = false;

    AppearState m_appearState = AppearState::Disappeared;
    bool m_appearAnimated = false;
    QList<QPointer<ViewController>> m_forwarded;

    QPointer<ViewController> m_parent;
    QList<QPointer<ViewController>> m_children;

    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    bool m_beingPresented = false;
    bool m_beingDismissed = false;
};
