/*
 * Builds a centred panel with a title, a message and one button, and animates it and the dim
 * behind it. viewDidAppear notes where the panel stands and fades the dim in; actionCancel runs
 * the way back and closes the mask once the animation ends. The accessors for the labels and the
 * button can be used before the dialog is shown.
 */
#include "mine/screens/CoinDialogController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 220;

} // namespace

CoinDialogController::CoinDialogController(const QString &title, const QString &message, const QString &cancelTitle,
                                           QObject *parent)
    : MaskController(parent)
    , m_title(title)
    , m_message(message)
    , m_cancelTitle(cancelTitle)
{
}

CoinDialogController::~CoinDialogController() = default;

Label *CoinDialogController::lblTitle()
{
    // Called for its side effect: loadView makes the label, and the pointer is null until then.
    view();
    return m_lblTitle;
}

Label *CoinDialogController::lblMessage()
{
    view();
    return m_lblMessage;
}

Button *CoinDialogController::btnCancel()
{
    view();
    return m_btnCancel;
}

void CoinDialogController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // Laid out in the middle already: over a plain screen no appearance step moves it there.
    View *panel = DialogParts::panel(QRectF((screen.width() - kPanelWidth) / 2, (screen.height() - kPanelHeight) / 2,
                                            kPanelWidth, kPanelHeight));
    panel->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin | View::FlexibleTopMargin
                               | View::FlexibleBottomMargin);
    m_lblTitle = DialogParts::label(QRectF(15, 16, kPanelWidth - 30, 24), m_title, 17, true);
    // The text gets 220 - 52 - 60 = 108 in height and ends at 160, which leaves 12 above the
    // button at 172.
    m_lblMessage = DialogParts::label(QRectF(20, 52, kPanelWidth - 40, kPanelHeight - 52 - 60), m_message, 14, false, false);
    m_btnCancel = DialogParts::button(QRectF(0, kPanelHeight - 48, kPanelWidth, 48), m_cancelTitle, true);
    m_btnCancel->addTarget(this, Control::TouchUpInside, [this](Control *) { actionCancel(); });
    panel->addSubview(m_lblTitle);
    panel->addSubview(m_lblMessage);
    panel->addSubview(DialogParts::rule(QRectF(0, kPanelHeight - 48.5, kPanelWidth, 0.5)));
    panel->addSubview(m_btnCancel);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
    // Recorded here as well, so actionCancel has a place to return to even if viewDidAppear never
    // runs.
    m_previousPosition = panel->center();
}

void CoinDialogController::viewDidAppear(bool animated)
{
    MaskController::viewDidAppear(animated);
    View *panel = dialogView();
    if (!panel)
        return;
    m_previousPosition = panel->center();
    View *dim = background();
    dim->setAlpha(0);
    const double middle = ViewMetrics::boundsCenter(view()).y();
    Animator::animate(slideDuration, [dim, panel, middle] {
        dim->setAlpha(dimAlpha);
        ViewMetrics::setCenterY(panel, middle);
    });
}

void CoinDialogController::actionCancel()
{
    // When startClosing refuses, nothing is animated and the mask is not closed from here.
    if (!startClosing())
        return;
    View *panel = dialogView();
    View *dim = background();
    const double back = m_previousPosition.y();
    // The dialog may be destroyed while the animation runs, so the completion checks it through a
    // QPointer.
    QPointer<CoinDialogController> self(this);
    Animator::animate(
        slideDuration,
        [dim, panel, back] {
            dim->setAlpha(0);
            if (panel)
                ViewMetrics::setCenterY(panel, back);
        },
        [self](bool) {
            // Closed whether the animation ran to its end or was cut short.
            if (self)
                self->closeMask();
        });
}
