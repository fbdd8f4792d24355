/*
 * Shows a screen as the root of a separate floating window and later takes it down, making the
 * app's own window key again. Presenting records links between the two screens in SideStorage, and
 * dismissal finds the presenter through them, so a screen has to be presented here before it can
 * be dismissed. One floating window is shared by all callers; the kv_ functions forward to the fl
 * ones, and presentVCtrl uses the same window without links. The presenter stays in its own
 * window, so it is told by hand, in begin and end pairs, that it disappears or appears.
 */
#include "toolkit/controller/ViewControllerFloatApp.h"

#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace {

// Each key goes with one stored type, and find must ask for that same type:
// QPointer<ViewController> for the two links, bool for the flag, QString for the name and
// Completion for the callback.
const QString presentedKey = QStringLiteral("toolkit.float.presented");
const QString presentingKey = QStringLiteral("toolkit.float.presenting");
const QString floatKey = QStringLiteral("toolkit.float.isPresentedFloat");
const QString animationKey = QStringLiteral("toolkit.float.annimationName");
const QString callbackKey = QStringLiteral("toolkit.float.callbackBlock");

// The one floating window, null while none is up. It is returned by reference so that callers can
// assign it, and the QPointer turns null by itself if the window is destroyed elsewhere.
QPointer<Window> &floating()
{
    static QPointer<Window> window;
    return window;
}

// The app's own window, which becomes key again when the floating one closes.
QPointer<Window> &rememberedWindow()
{
    static QPointer<Window> window;
    return window;
}

// Gives null both when no link was stored and when the linked screen has been destroyed.
ViewController *link(const ViewController *controller, const QString &key)
{
    if (auto *stored = SideStorage::find<QPointer<ViewController>>(controller, key))
        return stored->data();
    return nullptr;
}

void setLink(ViewController *controller, const QString &key, ViewController *other)
{
    SideStorage::setValue(controller, key, QPointer<ViewController>(other));
}

// A screen has one slot for its completion, so keeping a new one replaces any that has not run
// yet. An empty completion clears the slot in the same way.
void keepCompletion(ViewController *controller, const QString &name, ViewControllerFloatApp::Completion completion)
{
    SideStorage::setValue(controller, animationKey, name);
    SideStorage::setValue(controller, callbackKey, std::move(completion));
}

// Runs the kept completion once.
void runKept(ViewController *controller)
{
    if (!controller)
        return;
    auto *kept = SideStorage::find<ViewControllerFloatApp::Completion>(controller, callbackKey);
    if (!kept || !*kept)
        return;
    // The slot is emptied before the call, so a completion that presents or dismisses again can
    // keep a new one without the old one running twice.
    ViewControllerFloatApp::Completion completion = std::exchange(*kept, {});
    completion();
}

void hideKeyboardIn(ViewController *controller)
{
    // viewIfLoaded avoids building a view just to look for the keyboard. A responder outside this
    // screen's view keeps its focus.
    View *view = controller ? controller->viewIfLoaded() : nullptr;
    View *responder = Application::shared()->firstResponder();
    if (view && responder && responder->isDescendantOfView(view))
        responder->resignFirstResponder();
}

// Takes the floating window down and brings the remembered one back. Does no harm to call without
// a floating window: the remembered window is then simply made key again.
void closeFloatingWindow()
{
    if (Window *window = floating()) {
        ModalScreens::gone(window);
        window->resignKeyWindow();
        window->setHidden(true);
        window->deleteLater();
    }
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared at
    // once and a presentation started before then gets a new window.
    floating() = nullptr;
    if (Window *main = rememberedWindow())
        main->makeKeyAndVisible();
}

} // namespace

namespace ViewControllerFloatApp {

// Links the two screens, puts the new one into the floating window and then runs the completion
// kept on the presenter. If a floating window is already up it is reused and its root replaced.
// With a null screen nothing happens and the completion is dropped.
void flPresentViewController(ViewController *presenting, ViewController *controller, bool animated,
                             Completion completion)
{
    if (!presenting || !controller)
        return;
    hideKeyboardIn(presenting);
    SideStorage::setValue(controller, floatKey, true);
    setLink(presenting, presentedKey, controller);
    setLink(controller, presentingKey, presenting);

    if (!floating()) {
        floating() = new Window;
        // Filled at the first presentation and then left alone, unless that window has been
        // destroyed in the meantime.
        if (!rememberedWindow())
            rememberedWindow() = Application::shared()->delegateWindow();
    }
    Window *window = floating();
    ViewController::setRootViewController(window, controller);
    controller->view()->setFrame(window->bounds());
    window->makeKeyAndVisible();
    // The floating window covers the app's own as a presented screen does.
    ModalScreens::shown(window);

    keepCompletion(presenting, kAnnimationPresent, std::move(completion));
    // The animation and the completion can both outlive the presenter, so later steps go through
    // this guard.
    QPointer<ViewController> presenter(presenting);
    if (animated) {
        Animator::transition(
            controller->view(), Animator::TransitionType::MoveIn, Animator::TransitionDirection::FromTop,
            animationDuration,
            [presenter] {
                if (presenter)
                    presenter->beginAppearanceTransition(false, true);
            },
            [presenter](bool) {
                if (!presenter)
                    return;
                runKept(presenter);
                // Checked again because the completion just run may have destroyed the presenter.
                if (presenter)
                    presenter->endAppearanceTransition();
            });
        return;
    }
    presenting->beginAppearanceTransition(false, false);
    runKept(presenting);
    if (presenter)
        presenter->endAppearanceTransition();
}

// Works from the floating screen or from a screen inside it. If a navigation controller was
// presented and its child is passed, the presenter is found through the container's link, and the
// container is the screen that is hidden. Without a presenter it returns early and the completion
// is not run.
void flDismissViewControllerAnimated(ViewController *controller, bool animated, Completion completion)
{
    if (!controller)
        return;
    ViewController *presenting = flPresentingViewController(controller);
    if (!presenting)
        return;
    hideKeyboardIn(controller);
    ViewController *real = realPresentedViewController(controller);
    View *view = real ? real->viewIfLoaded() : nullptr;
    if (view)
        view->setHidden(true);
    // The completion is kept on the screen that was passed in, while presentation keeps it on the
    // presenter, so the two do not overwrite each other.
    keepCompletion(controller, kAnnimationDismiss, std::move(completion));

    QPointer<ViewController> self(controller);
    QPointer<ViewController> presenter(presenting);
    QPointer<ViewController> shown(real);
    // Takes the presented screen out of its parent and superview. It runs after the completion,
    // which may already have destroyed that screen, hence the guard.
    auto leave = [shown] {
        if (!shown)
            return;
        shown->removeFromParentViewController();
        if (View *shownView = shown->viewIfLoaded())
            shownView->removeFromSuperview();
    };
    // An unloaded view leaves nothing to animate, so that case takes the immediate path below.
    if (animated && view) {
        Animator::transition(
            view, Animator::TransitionType::Reveal, Animator::TransitionDirection::FromBottom, animationDuration,
            [presenter] {
                if (presenter)
                    presenter->beginAppearanceTransition(true, true);
            },
            [self, presenter, leave](bool) {
                runKept(self);
                leave();
                if (presenter)
                    presenter->endAppearanceTransition();
                // The window goes last, since the reveal plays inside it.
                closeFloatingWindow();
            });
        return;
    }
    presenting->beginAppearanceTransition(true, false);
    if (presenter)
        presenter->endAppearanceTransition();
    // On this path the presenter has finished appearing before the completion runs; on the
    // animated one the completion comes first.
    runKept(self);
    if (self) {
        self->removeFromParentViewController();
        if (View *ownView = self->viewIfLoaded())
            ownView->removeFromSuperview();
    }
    closeFloatingWindow();
}

ViewController *flPresentedViewController(const ViewController *controller)
{
    return link(controller, presentedKey);
}

// The nearest link wins: the screen's own is tried first, then each parent's.
ViewController *flPresentingViewController(const ViewController *controller)
{
    for (const ViewController *current = controller; current; current = current->parentViewController()) {
        if (ViewController *presenting = link(current, presentingKey))
            return presenting;
    }
    return nullptr;
}

// Looks for the presentation flag rather than the link, and so returns the container that was
// really put into the window.
ViewController *realPresentedViewController(ViewController *controller)
{
    for (ViewController *current = controller; current; current = current->parentViewController()) {
        if (const bool *flag = SideStorage::find<bool>(current, floatKey); flag && *flag)
            return current;
    }
    return nullptr;
}

bool isPresentedFloat(ViewController *controller)
{
    if (!controller)
        return false;
    // Storing false when the flag is missing guarantees that find below has a value to
    // dereference.
    if (!SideStorage::contains(controller, floatKey))
        SideStorage::setValue(controller, floatKey, false);
    return *SideStorage::find<bool>(controller, floatKey);
}

QString annimationName(const ViewController *controller)
{
    if (auto *name = SideStorage::find<QString>(controller, animationKey))
        return *name;
    return {};
}

Window *floatingWindow()
{
    return floating();
}

Window *mainWindow()
{
    return rememberedWindow();
}

} // namespace ViewControllerFloatApp

namespace ViewControllerTransitionPresent {

void kv_presentViewController(ViewController *presenting, ViewController *controller, bool animated,
                              ViewControllerFloatApp::Completion completion)
{
    ViewControllerFloatApp::flPresentViewController(presenting, controller, animated, std::move(completion));
}

void kv_dismissViewControllerAnimated(ViewController *presenting, bool animated,
                                      ViewControllerFloatApp::Completion completion)
{
    // The fl call is addressed to the floating screen and this one to its presenter, so the link
    // leads from one to the other. Without a link nothing happens, and the completion is not run.
    if (ViewController *shown = ViewControllerFloatApp::flPresentedViewController(presenting))
        ViewControllerFloatApp::flDismissViewControllerAnimated(shown, animated, std::move(completion));
}

ViewController *kvPresentedViewController(const ViewController *controller)
{
    return ViewControllerFloatApp::flPresentedViewController(controller);
}

ViewController *kvPresentingViewController(const ViewController *controller)
{
    return ViewControllerFloatApp::flPresentingViewController(controller);
}

} // namespace ViewControllerTransitionPresent

namespace ViewControllerAddToRootView {

// Shares the window set-up with flPresentViewController but records no links or flag and has no
// animation or completion.
void presentVCtrl(ViewController *controller)
{
    if (!controller)
        return;
    if (!floating()) {
        floating() = new Window;
        if (!rememberedWindow())
            rememberedWindow() = Application::shared()->delegateWindow();
    }
    ViewController::setRootViewController(floating(), controller);
    floating()->makeKeyAndVisible();
    ModalScreens::shown(floating());
}

} // namespace ViewControllerAddToRootView
