/*
 * Runs a panel over a host screen: the host holds the controller, its view is laid over the
 * host's, and the panel slides from the out point to the in point. Closing fades both the dim and
 * the panel, then closeMask takes the views down and ends the hold. Two flags order this: m_shown
 * tells viewDidAppear whether the slide has already been started, and m_dismissing keeps a second
 * animated close from starting during the first.
 */
#include "toolkit/dialog/DialogController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/Control.h"
#include "platform/ui/Button.h"
#include "toolkit/dialog/CommonDialog.h"
#include "toolkit/dialog/DialogKeyboard.h"
#include "toolkit/dialog/HostedDialogs.h"
#include "toolkit/dialog/XibDialog.h"
#include "toolkit/view/ViewControllerStretchableButton.h"
#include "toolkit/view/ViewTap.h"

namespace {

// A dialog counts as shown while it has a host; closeMask clears that pointer, which turns the
// answer to false.
bool stillShown(ViewController *controller)
{
    auto *dialog = qobject_cast<DialogController *>(controller);
    return dialog && dialog->underController();
}

} // namespace

DialogController::DialogController(QObject *parent)
    : ViewController(parent)
{
}

DialogController::~DialogController() = default;

XibDialog *DialogController::xibDialog() const
{
    return m_xibDialog;
}

ViewController *DialogController::underController() const
{
    return m_underController;
}

View *DialogController::vBackground() const
{
    return m_vBackground;
}

void DialogController::setXibDialog(XibDialog *dialog)
{
    if (!dialog)
        return;
    m_xibDialog = dialog;
    view()->addSubview(dialog);
    // The out point depends on the panel's height, so it is worked out again now that there is a
    // panel.
    computePoints();
    dialog->setCenter(m_outPoint);
}

void DialogController::showDialog()
{
    Window *window = Application::shared()->keyWindow();
    showDialogOnViewController(window ? ViewController::rootViewController(window) : nullptr);
}

void DialogController::showDialogOnViewController(ViewController *host)
{
    if (!host)
        return;
    // Remembered for closeMask, which sends the disappearance calls by hand only for such hosts.
    m_hostIsContainer = qobject_cast<NavigationController *>(host) || qobject_cast<TabBarController *>(host);
    // Also disarms a fade still running from an earlier close: its completion closes only while
    // this flag is set.
    m_dismissing = false;
    // A dialog still on screen under this one stays kept until it closes.
    HostedDialogs::hold(host, ViewControllerXibDialog::dialogControllerKey, this, &stillShown);
    host->view()->addSubview(view());
    if (!host->childViewControllers().isEmpty()) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
    view()->setFrame(host->view()->bounds());
    m_underController = host;
    // Both points come from the view's bounds, which have just taken the host's size, so they must
    // be renewed before the slide.
    computePoints();
    moveInXibDialog();
    DialogKeyboard::shown(this);
}

void DialogController::dismissDialogAnimate(bool animated)
{
    if (!animated) {
        closeMask();
        return;
    }
    if (m_dismissing)
        return;
    m_dismissing = true;
    QPointer<DialogController> self(this);
    // The controller may be gone when the fade ends, or an immediate close or a new show may have
    // cleared the flag; in each case the completion leaves things alone.
    Animator::animate(moveOutDuration, [this] { moveOutXibDialog(); }, [self](bool) {
        if (self && self->m_dismissing)
            self->closeMask();
    });
}

void DialogController::closeMask()
{
    m_dismissing = false;
    if (m_hostIsContainer && isViewLoaded() && isAppearing()) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    // The panel goes with the view unless a caller gives it a new place within this turn.
    if (XibDialog *dialog = m_xibDialog)
        dialog->removeFromSuperviewAndRelease();
    if (View *root = viewIfLoaded())
        root->removeFromSuperview();
    setView(nullptr);
    removeFromParentViewController();
    // Kept in a local because the member is cleared before the host is told; stillShown then
    // already answers false for this dialog.
    QPointer<ViewController> host = m_underController;
    m_underController = nullptr;
    HostedDialogs::closed(host, ViewControllerXibDialog::dialogControllerKey, this, true);
    DialogKeyboard::gone(this);
}

bool DialogController::escapePressed()
{
    // Escape is swallowed during the fade, so it cannot press a button of a dialog that is already
    // leaving.
    if (m_dismissing)
        return true;
    // A dialog of two answers has its cancel whatever its title ("再想想").
    const auto *common = qobject_cast<CommonDialog *>(m_xibDialog.data());
    // A cancel button hidden by showConfirmOnly is passed over, and the search goes on with
    // DialogKeyboard.
    if (Button *cancel = common ? common->btnCancel() : nullptr; cancel && cancel->isVisible()) {
        cancel->activate();
        return true;
    }
    if (Control *cancel = DialogKeyboard::cancelControl(this)) {
        cancel->activate();
        return true;
    }
    if (m_tapBackgroundToDismiss)
        dismissDialogAnimate(true);
    return true;
}

void DialogController::moveInXibDialog()
{
    XibDialog *dialog = m_xibDialog;
    m_shown = true;
    if (!dialog)
        return;
    // Each slide starts from below the edge, wherever the panel was. The target is copied, so the
    // animation does not read the controller.
    dialog->setCenter(m_outPoint);
    const QPointF in = m_inPoint;
    Animator::animate(moveInDuration, [dialog, in] { dialog->setCenter(in); });
}

void DialogController::moveOutXibDialog()
{
    // dismissDialogAnimate calls this inside its animation, which is what makes the change to
    // alpha 0 gradual.
    if (m_vBackground)
        m_vBackground->setAlpha(0);
    if (m_xibDialog)
        m_xibDialog->setAlpha(0);
}

void DialogController::setupBackgroundView()
{
    View *root = view();
    root->setBackgroundColor(Qt::transparent);
    auto *dim = new View(root->bounds());
    dim->setBackgroundColor(Qt::black);
    dim->setAlpha(backgroundAlpha);
    dim->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    // Index 0 keeps the dim behind the panel, and the flexible size lets it follow when the view
    // later takes the host's bounds.
    root->insertSubview(dim, 0);
    m_vBackground = dim;
}

void DialogController::tapGesture(GestureRecognizer *)
{
    dismissDialogAnimate(true);
}

void DialogController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupBackgroundView();
    computePoints();
    if (m_tapBackgroundToDismiss)
        ViewTap::addTapGesWithTarget(view(), this, [this](GestureRecognizer *recognizer) { tapGesture(recognizer); });
    m_shown = false;
}

void DialogController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    ViewControllerStretchableButton::enableButtonStretch(this);
    // Skipped when moveInXibDialog has already run; the dim then keeps backgroundAlpha instead of
    // fading from 0 to fadedInAlpha.
    if (!m_shown) {
        View *dim = m_vBackground;
        dim->setAlpha(0);
        Animator::animate(moveInDuration, [dim] { dim->setAlpha(fadedInAlpha); });
        moveInXibDialog();
    }
    m_shown = true;
}

void DialogController::computePoints()
{
    const QRectF bounds = view()->bounds();
    const double panelHeight = m_xibDialog ? m_xibDialog->bounds().height() : 0;
    // Half the panel's height below the edge puts its top exactly on the edge: in a view 480 high,
    // a panel of 95 is centred at 527.5. Without a panel the height counts as 0.
    m_outPoint = QPointF(bounds.center().x(), bounds.height() + panelHeight / 2);
    m_inPoint = bounds.center();
}

namespace ViewControllerXibDialog {

DialogController *dialogController(const ViewController *host)
{
    // The cast gives null when the host holds nothing under the key or holds another kind of
    // controller.
    return qobject_cast<DialogController *>(HostedDialogs::held(host, dialogControllerKey));
}

} // namespace ViewControllerXibDialog
