/*
 * Gives a screen its lazily loaded view, its place in a tree of parents and children, and its
 * full-screen presentations. Coming into view and leaving it are split into a begin and an end
 * call, which pass from a controller to its visible children; windows, presentations and
 * dismissals all drive screens through this pair. Each view carries a stored pointer back to its
 * controller, which is how a window's root screen is found. Presentation links run between the
 * topmost controllers of two trees, so a lookup from a nested screen climbs its parents first.
 */
#include "platform/controllers/ViewController.h"

#include "platform/controllers/FrontScreen.h"

#include "platform/controllers/ControllerView.h"
#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/ScreenFocus.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Ownership.h"
#include "platform/controllers/TabBarController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Device.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/Window.h"

#include <QDebug>
#include <QEvent>

#include <utility>
#include <vector>

namespace {

// Kept on a view, this leads back to its controller; the key below marks a window that already has
// its RootWatcher.
const QString controllerKey = QStringLiteral("platform.viewController");
const QString watcherKey = QStringLiteral("platform.rootWatcher");

// How long a full-screen presentation slides.
constexpr double presentationDuration = 0.4;

struct HookEntry
{
    int token = 0;
    ViewController::Hook hook;
};

std::vector<HookEntry> &hooks()
{
    static std::vector<HookEntry> list;
    return list;
}

std::vector<HookEntry> &didAppearHooks()
{
    static std::vector<HookEntry> list;
    return list;
}

// One counter serves both hook lists, so a token from one never matches an entry in the other.
int &nextHookToken()
{
    static int token = 1;
    return token;
}

// Brings a window's root screen into view and out of it as the window is shown and hidden.
class RootWatcher final : public QObject
{
public:
    // The window is the parent, so the watcher lives until the window is destroyed and needs no
    // other owner.
    explicit RootWatcher(Window *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            if (ViewController *root = ViewController::rootViewController(m_window)) {
                const bool appearing = event->type() == QEvent::Show;
                // A root already in the wanted state gets no second pair of calls.
                if (appearing != root->isAppearing()) {
                    root->beginAppearanceTransition(appearing, false);
                    root->endAppearanceTransition();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Window *m_window;
};

} // namespace

ViewController::ViewController(QObject *parent)
    : QObject(parent)
{
}

// The controller deletes its view with itself. The stored pointer is removed first, so fromView no
// longer leads here while the view is being destroyed.
ViewController::~ViewController()
{
    if (m_parent)
        m_parent->m_children.removeAll(this);
    if (View *view = m_view) {
        SideStorage::remove(view, controllerKey);
        delete view;
    }
}

// Loads on first use. While loadView runs, m_loadingView makes a nested call return the present
// view, possibly null, instead of loading again. viewDidLoad comes after the flag is cleared and
// the view is set, so it may call view() freely.
View *ViewController::view()
{
    if (!m_view && !m_loadingView) {
        m_loadingView = true;
        loadView();
        // A loadView that sets nothing, as the base one does, ends up with a plain white view of
        // the screen's size.
        if (!m_view) {
            auto *view = new ControllerView(Device::screenBounds());
            view->setBackgroundColor(Qt::white);
            setView(view);
        }
        m_loadingView = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(View *view)
{
    if (view == m_view)
        return;
    if (View *old = m_view) {
        SideStorage::remove(old, controllerKey);
        // Released later: the view may be in the middle of handling the touch that led here.
        old->removeFromSuperview();
        old->deleteLater();
    }
    m_view = view;
    if (view) {
        SideStorage::setValue(view, controllerKey, QPointer<ViewController>(this));
        // Only a ControllerView reports its resizes here; with another kind of view,
        // viewDidLayoutSubviews is not called from this class.
        if (auto *own = qobject_cast<ControllerView *>(view)) {
            QPointer<ViewController> self(this);
            own->setOnResize([self] {
                if (self)
                    self->viewDidLayoutSubviews();
            });
        }
    }
}

ViewController *ViewController::fromView(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    // Looks at this very widget and not at its ancestors. The stored pointer is guarded, so it
    // reads as null once the controller is gone.
    if (auto *stored = SideStorage::find<QPointer<ViewController>>(widget, controllerKey))
        return stored->data();
    return nullptr;
}

void ViewController::loadView()
{
}

void ViewController::viewDidLoad()
{
}

void ViewController::viewWillAppear(bool)
{
}

void ViewController::viewDidAppear(bool)
{
}

void ViewController::viewWillDisappear(bool)
{
}

void ViewController::viewDidDisappear(bool)
{
}

void ViewController::viewDidLayoutSubviews()
{
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
    // Both items are created here if they do not exist yet, and a title set on either of them
    // separately is overwritten.
    navigationItem()->setTitle(title);
    tabBarItem()->setTitle(title);
}

NavigationItem *ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(m_title, this);
    return m_navigationItem;
}

TabBarItem *ViewController::tabBarItem()
{
    if (!m_tabBarItem)
        m_tabBarItem = new TabBarItem(m_title, {}, {}, this);
    return m_tabBarItem;
}

void ViewController::setTabBarItem(TabBarItem *item)
{
    if (item == m_tabBarItem)
        return;
    if (TabBarItem *old = m_tabBarItem)
        Ownership::release(old, this);
    m_tabBarItem = item;
    Ownership::adopt(item, this);
    // Only a direct parent is told. A screen whose parent is a navigation stack inside the tabs
    // does not reach the bar this way.
    if (auto *tabs = qobject_cast<TabBarController *>(m_parent.data()))
        tabs->tabBarItemsChanged();
}

unsigned ViewController::supportedInterfaceOrientations() const
{
    return OrientationPortrait;
}

bool ViewController::shouldAutorotate() const
{
    return true;
}

ViewController::StatusBarStyle ViewController::preferredStatusBarStyle() const
{
    return StatusBarStyle::Default;
}

bool ViewController::prefersStatusBarHidden() const
{
    return false;
}

// True from the start of coming into view until the start of leaving, so it already changes at the
// begin call and not at the end call.
bool ViewController::isAppearing() const
{
    return m_appearState == AppearState::Appearing || m_appearState == AppearState::Appeared;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    // A repeated begin in the same direction is ignored, but the opposite direction is accepted
    // midway: a screen still Appearing turns to Disappearing, and the next end call then reports
    // viewDidDisappear without a viewDidAppear before it.
    if (appearing == isAppearing())
        return;
    m_appearAnimated = animated;
    QPointer<ViewController> self(this);
    if (appearing) {
        m_appearState = AppearState::Appearing;
        // Loads the view now, so the hooks and viewWillAppear find it in place.
        view();
        // A copy is walked because a hook may add or remove hooks; one removed during the walk
        // still runs this time.
        const std::vector<HookEntry> snapshot = hooks();
        for (const HookEntry &entry : snapshot) {
            if (entry.hook)
                entry.hook(this);
            // A hook may delete this controller, after which no member may be touched.
            if (!self)
                return;
        }
        viewWillAppear(animated);
    } else {
        m_appearState = AppearState::Disappearing;
        viewWillDisappear(animated);
    }
    if (!self)
        return;
    // The children are noted once so that the end call reaches the same ones, even if views are
    // hidden or children change in between. The parent's own method runs before theirs.
    m_forwarded.clear();
    for (ViewController *child : childViewControllersForAppearance())
        m_forwarded.append(child);
    for (const QPointer<ViewController> &child : std::as_const(m_forwarded)) {
        if (child)
            child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    const bool animated = m_appearAnimated;
    if (m_appearState == AppearState::Appearing) {
        // The state moves on before the callback, so a begin call made from viewDidAppear starts
        // from a settled state.
        m_appearState = AppearState::Appeared;
        QPointer<ViewController> self(this);
        viewDidAppear(animated);
        const std::vector<HookEntry> snapshot = didAppearHooks();
        for (const HookEntry &entry : snapshot) {
            if (!self)
                return;
            if (entry.hook)
                entry.hook(this);
        }
        if (!self)
            return;
    } else if (m_appearState == AppearState::Disappearing) {
        m_appearState = AppearState::Disappeared;
        viewDidDisappear(animated);
    } else {
        // An end without a matching begin does nothing, so a second end call is harmless to the
        // callbacks.
        return;
    }
    // Emptied before the children are called, so a new transition started from one of their
    // callbacks can fill the list anew.
    const QList<QPointer<ViewController>> forwarded = std::exchange(m_forwarded, {});
    for (const QPointer<ViewController> &child : forwarded) {
        if (child)
            child->endAppearanceTransition();
    }
}

// By default the children that take part are those whose view is loaded, not itself hidden and
// somewhere inside this view. Asking does not load a view. Containers override this when another
// rule decides.
QList<ViewController *> ViewController::childViewControllersForAppearance() const
{
    QList<ViewController *> result;
    if (!m_view)
        return result;
    for (ViewController *child : childViewControllers()) {
        View *view = child->viewIfLoaded();
        if (view && !view->isHidden() && view->isDescendantOfView(m_view))
            result.append(child);
    }
    return result;
}

// The hook runs for every controller that begins to appear, after its view is loaded and before
// its viewWillAppear. Keep the returned token, as it is the only way to remove the hook.
int ViewController::addBeforeWillAppearHook(Hook hook)
{
    const int token = nextHookToken()++;
    hooks().push_back({token, std::move(hook)});
    return token;
}

void ViewController::removeBeforeWillAppearHook(int token)
{
    auto &list = hooks();
    std::erase_if(list, [token](const HookEntry &entry) { return entry.token == token; });
}

int ViewController::addAfterDidAppearHook(Hook hook)
{
    const int token = nextHookToken()++;
    didAppearHooks().push_back({token, std::move(hook)});
    return token;
}

void ViewController::removeAfterDidAppearHook(int token)
{
    std::erase_if(didAppearHooks(), [token](const HookEntry &entry) { return entry.token == token; });
}

QList<ViewController *> ViewController::childViewControllers() const
{
    QList<ViewController *> result;
    for (const QPointer<ViewController> &child : m_children) {
        if (child)
            result.append(child);
    }
    return result;
}

void ViewController::addChildViewController(ViewController *child)
{
    if (!child || child == this || child->m_parent == this)
        return;
    // Leaving the old parent first lets the child hear didMoveToParentViewController(nullptr)
    // before it is told of the new one.
    if (child->m_parent)
        child->removeFromParentViewController();
    child->willMoveToParentViewController(this);
    // didMoveToParentViewController is not called for the new parent here, so a container that
    // wants it has to call it once the view is in place.
    attachChild(child);
}

void ViewController::removeFromParentViewController()
{
    if (!m_parent)
        return;
    m_parent->detachChild(this);
    didMoveToParentViewController(nullptr);
}

void ViewController::willMoveToParentViewController(ViewController *)
{
}

void ViewController::didMoveToParentViewController(ViewController *)
{
}

// Links the child without calling its willMove or didMove methods. Entries of children that have
// died are cleared out on the way.
void ViewController::attachChild(ViewController *child)
{
    if (!child || child->m_parent == this)
        return;
    if (child->m_parent)
        child->m_parent->detachChild(child);
    child->m_parent = this;
    m_children.removeAll(nullptr);
    m_children.append(child);
    Ownership::adopt(child, this);
}

// Undoes only the links between the two. The ownership taken by attachChild is not released here.
void ViewController::detachChild(ViewController *child)
{
    if (!child || child->m_parent != this)
        return;
    m_children.removeAll(child);
    m_children.removeAll(nullptr);
    child->m_parent = nullptr;
}

// The topmost parent presents on behalf of any screen inside it, since the new screen covers the
// whole tree and not just one child's area.
ViewController *ViewController::presentationHost()
{
    ViewController *host = this;
    while (host->m_parent)
        host = host->m_parent;
    return host;
}

// Covers the host of this screen with another one. A refused call changes nothing and does not run
// the completion, so a caller must not rely on it to learn that the request was turned down.
void ViewController::presentViewController(ViewController *controller, bool animated, std::function<void()> completion)
{
    if (!controller || controller == this)
        return;
    ViewController *host = presentationHost();
    if (host->m_presented) {
        qWarning() << "A screen is asked to present while it already presents one:" << host;
        return;
    }
    // The new screen must stand alone: one with a parent, one already presented or the host itself
    // would end up in two places at once.
    if (controller->m_parent || controller->m_presenting || controller == host) {
        qWarning() << "A screen that is already shown cannot be presented:" << controller;
        return;
    }
    View *hostView = host->m_view;
    Window *window = hostView ? hostView->hostWindow() : nullptr;
    if (!window) {
        qWarning() << "A screen that is not in a window cannot present:" << host;
        return;
    }

    Ownership::adopt(controller, host);
    host->m_presented = controller;
    controller->m_presenting = host;
    // The links and this mark are set before the view is loaded, so code run by the loading
    // already sees the presentation.
    controller->m_beingPresented = true;
    ModalScreens::shown(controller);

    View *view = controller->view();
    // Appearance calls are made only if the host is itself in view; otherwise neither screen hears
    // of the change.
    const bool inView = host->isAppearing();
    if (inView)
        host->beginAppearanceTransition(false, animated);
    const QRectF bounds = window->bounds();
    window->addSubview(view);
    view->setHidden(false);
    view->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // The final frame is set before the begin call, so viewWillAppear sees the full size even when
    // the slide later starts from below.
    view->setFrame(bounds);
    if (inView)
        controller->beginAppearanceTransition(true, animated);

    // The screen being covered is one the user has left: while the new one slides in over it,
    // what still shows of it takes no tap, key or reader's press (its back would take away the
    // page the new screen was opened from, leaving the new one without a way back).
    QPointer<View> coveredView(hostView);
    // The earlier setting is remembered, so a view that took no input before does not start to
    // after the slide.
    const bool coveredTookInput = hostView->isUserInteractionEnabled();
    hostView->setUserInteractionEnabled(false);

    QPointer<ViewController> presented(controller);
    QPointer<ViewController> presenter(host);
    auto finish = [presented, presenter, inView, coveredView, coveredTookInput,
                   completion = std::move(completion)](bool finished) {
        if (coveredView)
            coveredView->setUserInteractionEnabled(coveredTookInput);
        // A dismissal that began while the screen still slid in took over: its own
        // appearance calls follow when it ends, and the presenter stays shown.
        const bool dismissing = presented && presented->m_beingDismissed;
        if (presented) {
            presented->m_beingPresented = false;
            if (inView && !dismissing)
                presented->endAppearanceTransition();
        }
        if (presenter) {
            if (inView && !dismissing)
                presenter->endAppearanceTransition();
            // A full-screen presentation covers the presenter, which is no longer drawn.
            if (finished && !dismissing && presenter->m_presented == presented && presenter->m_view)
                presenter->m_view->setHidden(true);
        }
        if (completion)
            completion();
    };
    if (animated) {
        // Starts one window height lower: with bounds 400 by 800 at 0,0 the top edge moves from
        // 800 to 0.
        view->setFrame(bounds.translated(0, bounds.height()));
        Animator::animate(presentationDuration, [view, bounds] { view->setFrame(bounds); }, finish);
    } else {
        finish(true);
    }
}

// Takes away everything above the nearest screen, from this one upwards through its parents, that
// presents something. If A presents B and B presents C, a call on A removes both, a call on B
// removes C, and a call on C finds nothing of its own and is passed to B, which removes C.
void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    ViewController *host = nullptr;
    for (ViewController *current = this; current; current = current->m_parent) {
        if (current->m_presented) {
            host = current;
            break;
        }
    }
    if (!host) {
        if (ViewController *presenting = presentingViewController()) {
            presenting->dismissViewControllerAnimated(animated, std::move(completion));
            return;
        }
        // With nothing to dismiss the completion still runs, at once.
        if (completion)
            completion();
        return;
    }
    // A second request during a dismissal is dropped together with its completion.
    if (host->m_presented->m_beingDismissed)
        return;
    // Ordered from the screen nearest the host to the topmost one, so first B and then C in a
    // chain of two.
    QList<QPointer<ViewController>> chain;
    for (ViewController *current = host->m_presented; current; current = current->m_presented)
        chain.append(current);
    host->finishDismissal(chain, animated, std::move(completion));
}

// Runs on the presenter that stays. Only the top screen slides away; the whole chain is unlinked
// when the slide ends. The chain must not be empty, as its last entry is used unchecked.
void ViewController::finishDismissal(const QList<QPointer<ViewController>> &chain, bool animated,
                                     std::function<void()> completion)
{
    ViewController *top = chain.last();
    const bool inView = top->isAppearing();
    // Marked before any appearance call, so that a presentation still sliding in sees the mark
    // when it finishes and leaves the appearance calls and the presenter's view alone.
    for (const QPointer<ViewController> &controller : chain)
        controller->m_beingDismissed = true;
    // Undoes the hiding done at the end of the presentation; without it the top screen would slide
    // off a blank area.
    if (m_view)
        m_view->setHidden(false);
    // Screens between this one and the top are covered; they leave without being seen.
    for (const QPointer<ViewController> &controller : chain) {
        if (controller != top && controller->m_view)
            controller->m_view->setHidden(true);
    }
    // A top screen still sliding in counts as in view, so dismissing it midway reverses both
    // transitions.
    if (inView) {
        top->beginAppearanceTransition(false, animated);
        beginAppearanceTransition(true, animated);
    }

    QPointer<ViewController> self(this);
    auto finish = [self, chain, inView, completion = std::move(completion)](bool) {
        // Both ends come before the links are cut, so viewDidAppear and viewDidDisappear can still
        // look up the presentation.
        if (self && inView)
            self->endAppearanceTransition();
        ViewController *last = chain.last();
        if (last && inView)
            last->endAppearanceTransition();
        ViewController *presenter = self;
        for (const QPointer<ViewController> &controller : chain) {
            if (!controller) {
                // A dead screen cannot serve as the fallback owner for the next one in the chain.
                presenter = nullptr;
                continue;
            }
            controller->m_beingDismissed = false;
            ModalScreens::gone(controller);
            if (View *view = controller->m_view)
                view->removeFromSuperview();
            // Read before the links are cleared, because the release below needs to name the owner
            // that adopted the screen.
            ViewController *previous = controller->m_presenting;
            controller->m_presenting = nullptr;
            controller->m_presented = nullptr;
            // Cleared only if it still points at this screen, so a link to another one survives.
            if (previous && previous->m_presented == controller)
                previous->m_presented = nullptr;
            Ownership::release(controller, previous ? previous : presenter);
            presenter = controller;
        }
        // Comes last, when the presenter's link is already free, so the completion may present
        // another screen straight away.
        if (completion)
            completion();
    };
    View *topView = top->m_view;
    if (animated && topView) {
        const QRectF frame = topView->frame();
        Animator::animate(presentationDuration, [topView, frame] { topView->setFrame(frame.translated(0, frame.height())); },
                          finish);
    } else {
        finish(true);
    }
}

// Climbs the parents, so a screen deep inside a presented navigation stack finds the presenter of
// the whole stack.
ViewController *ViewController::presentingViewController() const
{
    for (const ViewController *current = this; current; current = current->m_parent) {
        if (current->m_presenting)
            return current->m_presenting;
    }
    return nullptr;
}

ViewController *ViewController::presentedViewController() const
{
    for (const ViewController *current = this; current; current = current->m_parent) {
        if (current->m_presented)
            return current->m_presented;
    }
    return nullptr;
}

NavigationController *ViewController::navigationController() const
{
    // The search starts at the parent, so a navigation stack does not return itself but one that
    // encloses it, if there is one.
    for (ViewController *current = m_parent; current; current = current->m_parent) {
        if (auto *navigation = qobject_cast<NavigationController *>(current))
            return navigation;
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (ViewController *current = m_parent; current; current = current->m_parent) {
        if (auto *tabs = qobject_cast<TabBarController *>(current))
            return tabs;
    }
    return nullptr;
}

void ViewController::didReceiveMemoryWarning()
{
}

bool ViewController::escapePressed()
{
    return false;
}

// Replaces the window's root screen, with the old one fully out before the new one comes in. A
// null controller leaves the window without a root. Setting the present root again does nothing.
void ViewController::setRootViewController(Window *window, ViewController *controller)
{
    if (!window)
        return;
    FrontScreen::ensureInstalled();
    ScreenFocus::ensureInstalled();
    ViewController *old = rootViewController(window);
    if (old == controller)
        return;
    // The stored mark keeps it to one watcher for each window, however often the root changes.
    if (!SideStorage::contains(window, watcherKey)) {
        new RootWatcher(window);
        SideStorage::setValue(window, watcherKey, true);
    }
    // In a hidden window no appearance calls are made here; the watcher makes them when the window
    // is shown.
    const bool shown = window->isVisible();
    if (old) {
        if (shown)
            old->beginAppearanceTransition(false, false);
        // The window lets go of the view before the controller is released, because a controller
        // deletes its view when it is destroyed.
        window->setRootViewController(nullptr);
        if (shown)
            old->endAppearanceTransition();
        Ownership::release(old, window);
    }
    if (!controller) {
        window->setRootViewController(nullptr);
        return;
    }
    Ownership::adopt(controller, window);
    View *view = controller->view();
    view->setHidden(false);
    window->setRootViewController(view);
    if (shown) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

ViewController *ViewController::rootViewController(const Window *window)
{
    // The window stores only a view, so the result is null if no controller has claimed that view.
    return window ? fromView(window->rootViewController()) : nullptr;
}

// Unlike view(), this never triggers loading, which suits callers that only want to know what
// exists.
View *ViewController::viewIfLoaded() const
{
    return m_view;
}

bool ViewController::isViewLoaded() const
{
    return m_view != nullptr;
}
