/*
 * Builds a fixed-size notice with a title, a message and one full-width button that closes it
 * directly. The title and the button have default texts while the message starts empty, so the
 * caller fills it through its accessor, which loads the view when needed.
 */
#include "toolkit/dialog/ConfirmViewController2.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

constexpr double titledNoticeWidth = 280;
constexpr double titledNoticeHeight = 180;

} // namespace

ConfirmViewController2::ConfirmViewController2(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

ConfirmViewController2::~ConfirmViewController2() = default;

Label *ConfirmViewController2::lblTitle()
{
    // Makes sure loadView has run, since the label pointer is null until then; the other two
    // accessors do the same.
    view();
    return m_lblTitle;
}

Label *ConfirmViewController2::lblMessage()
{
    view();
    return m_lblMessage;
}

Button *ConfirmViewController2::btnClose()
{
    view();
    return m_btnClose;
}

void ConfirmViewController2::close(Control *)
{
    closeMask();
}

void ConfirmViewController2::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // Centred from the screen size at load time: on a 320 by 480 screen the panel starts at 20,
    // 150.
    View *panel = DialogParts::panel(QRectF((screen.width() - titledNoticeWidth) / 2,
                                            (screen.height() - titledNoticeHeight) / 2, titledNoticeWidth,
                                            titledNoticeHeight));
    m_lblTitle = DialogParts::label(QRectF(15, 18, titledNoticeWidth - 30, 24), QStringLiteral("提示"), 17, true);
    // The frame is fixed and is not refitted to the text here: the message has the 70 points from
    // 50 to 120, above the rule at 135.5.
    m_lblMessage = DialogParts::label(QRectF(15, 50, titledNoticeWidth - 30, 70), QString(), 15);
    m_btnClose = DialogParts::button(QRectF(0, 136, titledNoticeWidth, 44), QStringLiteral("我知道了"), true);
    m_btnClose->addTarget(this, Control::TouchUpInside, [this](Control *sender) { close(sender); });
    panel->addSubview(m_lblTitle);
    panel->addSubview(m_lblMessage);
    panel->addSubview(DialogParts::rule(QRectF(0, 135.5, titledNoticeWidth, 0.5)));
    panel->addSubview(m_btnClose);
    root->addSubview(panel);
    setView(root);
    setDialogView(panel);
}

void ConfirmViewController2::viewDidLoad()
{
    MaskController::viewDidLoad();
    background();
}
