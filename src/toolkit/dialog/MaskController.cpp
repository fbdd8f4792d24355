/*
 * Lays a dialog over a host screen's view and takes it away again, at once or after a fade.
 * maskOnViewController() has the host hold the dialog, adds the view, records the host and hands
 * over the keyboard; closeMask() undoes this and drops the view. An outside tap, or Escape where
 * no cancel control is found and such a tap may close, goes through closeMaskAnimate() and then
 * tells the delegate. While m_closing is set, further taps and Escape presses do nothing.
 */
#include "toolkit/dialog/MaskController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Control.h"
#include "toolkit/dialog/DialogKeyboard.h"
#include "toolkit/dialog/HostedDialogs.h"
#include "toolkit/view/ViewControllerStretchableButton.h"
#include "toolkit/view/ViewTap.h"

namespace {

bool isContainer(const ViewController *host)
{
    return qobject_cast<const NavigationController *>(host) || qobject_cast<const TabBarController *>(host);
}

// A recorded host means the mask is still up, so HostedDialogs does not let go of a replaced
// dialog that is on screen; closeMask() clears it.
bool maskStillShown(ViewController *dialog)
{
    auto *mask = qobject_cast<MaskController *>(dialog);
    return mask && mask->underController();
}

} // namespace

MaskController::MaskController(QObject *parent)
    : ViewController(parent)
{
}

MaskController::~MaskController() = default;

View *MaskController::background()
{
    if (!m_background) {
        // Loads the view if needed, so the dimming view can be asked for before the first showing.
        View *root = view();
        auto *dim = new View(root->bounds());
        dim->setBackgroundColor(Qt::black);
        dim->setAlpha(backgroundAlpha);
        root->insertSubview(dim, 0);
        m_background = dim;
    }
    return m_background;
}

View *MaskController::dialogView() const
{
    return m_dialogView;
}

void MaskController::setDialogView(View *view)
{
    m_dialogView = view;
}

ViewController *MaskController::underController() const
{
    return m_underController;
}

void MaskController::maskOnViewController(ViewController *host)
{
    if (!host)
        return;
    m_hostIsContainer = isContainer(host);
    m_closing = false;
    HostedDialogs::hold(host, ViewControllerMask::maskViewControllerKey, this, &maskStillShown);
    host->view()->addSubview(view());
    // Over a navigation or tab bar host the dialog is told by hand that it appears; closeMask()
    // sends the matching disappearance.
    if (m_hostIsContainer) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
    view()->setFrame(host->view()->bounds());
    m_underController = host;
    DialogKeyboard::shown(this);
}

void MaskController::closeMask()
{
    if (m_hostIsContainer && isViewLoaded() && isAppearing()) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    if (View *root = viewIfLoaded())
        root->removeFromSuperview();
    setView(nullptr);
    removeFromParentViewController();
    m_closing = false;
    // Copied before the field is cleared, as closed() still needs the host.
    QPointer<ViewController> host = m_underController;
    m_underController = nullptr;
    // An earlier dialog that a later one replaced goes once it has left the screen.
    HostedDialogs::closed(host, ViewControllerMask::maskViewControllerKey, this, false);
    DialogKeyboard::gone(this);
}

bool MaskController::escapePressed()
{
    if (m_closing)
        return true;
    // The control goes first, so Escape has the same effect as pressing it, with whatever its
    // action does.
    if (Control *cancel = DialogKeyboard::cancelControl(this)) {
        cancel->activate();
        return true;
    }
    // Reads the flag as it is now, whereas the tap recogniser exists only if the flag was set when
    // the view loaded.
    if (m_tapBackgroundToDismiss) {
        closeMaskAnimate(true);
        if (MaskControllerDelegate *delegate = closeDelegate())
            delegate->closeMaskController(this);
    }
    return true;
}

void MaskController::closeMaskAnimate(bool animated)
{
    if (!animated) {
        closeMask();
        return;
    }
    if (!startClosing())
        return;
    View *dim = background();
    QPointer<MaskController> self(this);
    // The fade outlasts this call, so its end is guarded twice: by self, in case the dialog was
    // destroyed, and by m_closing, in case closeMask() has already run.
    Animator::animate(fadeDuration, [dim] { dim->setAlpha(0); }, [self](bool) {
        if (self && self->m_closing)
            self->closeMask();
    });
}

void MaskController::tapGesture(GestureRecognizer *recognizer)
{
    if (m_closing || !recognizer)
        return;
    View *panel = dialogView();
    // Without a panel, any tap counts as outside.
    if (panel) {
        const QPointF point = recognizer->locationInView(panel);
        const QRectF bounds = panel->bounds();
        // The edges count as inside: on a panel of 270 by 125, a tap at (270, 125) leaves the
        // dialog open and one at (271, 60) closes it.
        const bool inside = point.x() >= 0 && point.x() <= bounds.width() && point.y() >= 0 && point.y() <= bounds.height();
        if (inside)
            return;
    }
    closeMaskAnimate(true);
    if (MaskControllerDelegate *delegate = closeDelegate())
        delegate->closeMaskController(this);
}

void MaskController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::transparent);
    if (m_tapBackgroundToDismiss) {
        TapGestureRecognizer *tap = ViewTap::addTapGesWithTarget(view(), this, [this](GestureRecognizer *recognizer) {
            tapGesture(recognizer);
        });
        GestureRecognizer::Delegate delegate;
        delegate.shouldReceiveTouch = [this](GestureRecognizer *, const Touch &touch) {
            return backgroundTapShouldReceiveTouch(touch);
        };
        tap->setDelegate(this, delegate);
    }
}

void MaskController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    ViewControllerStretchableButton::enableButtonStretch(this);
}

bool MaskController::startClosing()
{
    if (m_closing)
        return false;
    m_closing = true;
    return true;
}

bool MaskController::backgroundTapShouldReceiveTouch(const Touch &)
{
    return true;
}

namespace ViewControllerMask {

MaskController *maskViewController(const ViewController *host)
{
    // Also null when what the host holds under the key is not a MaskController.
    return qobject_cast<MaskController *>(HostedDialogs::held(host, maskViewControllerKey));
}

} // namespace ViewControllerMask
