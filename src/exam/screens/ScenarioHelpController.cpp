/*
 * Builds a centred help panel with a title, a thin rule and a text. The labels are created in
 * loadView, so both accessors call view() first to have it run before they return a pointer.
 */
#include "exam/screens/ScenarioHelpController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "toolkit/dialog/DialogParts.h"

namespace {

constexpr double scenarioHelpWidth = 290;
constexpr double scenarioHelpHeight = 250;

} // namespace

ScenarioHelpController::ScenarioHelpController(QObject *parent)
    : MaskController(parent)
{
    setTapBackgroundToDismiss(true);
}

ScenarioHelpController::~ScenarioHelpController() = default;

Label *ScenarioHelpController::lblTitle()
{
    view();
    return m_lblTitle;
}

Label *ScenarioHelpController::lblText()
{
    view();
    return m_lblText;
}

void ScenarioHelpController::loadView()
{
    const QRectF screen = Device::screenBounds();
    auto *root = new ControllerView(screen);
    // Centred by halving the space left over: on a 375 by 667 screen the panel starts at 42.5,
    // 208.5.
    View *panel = DialogParts::panel(QRectF((screen.width() - scenarioHelpWidth) / 2,
                                            (screen.height() - scenarioHelpHeight) / 2, scenarioHelpWidth,
                                            scenarioHelpHeight));
    m_lblTitle = DialogParts::label(QRectF(15, 15, scenarioHelpWidth - 30, 24), QStringLiteral("什么是情景训练"), 17);
    // The text starts at 50 and is 250 - 65 = 185 high, so it ends 15 above the panel's lower
    // edge.
    m_lblText = DialogParts::label(
        QRectF(15, 50, scenarioHelpWidth - 30, scenarioHelpHeight - 65),
        QStringLiteral("把课程所学用到工作中，再把当时的情景记录下来：写下您的做法与体会，"
                       "并拍照或从相册选择一到九张照片作为见证。\n\n"
                       "每提交一条记录计为完成一遍情景训练；完成任务要求的遍数即可通过任务。"),
        14, false, false);
    m_lblText->setNumberOfLines(0);
    panel->addSubview(m_lblTitle);
    panel->addSubview(DialogParts::rule(QRectF(0, 44.5, scenarioHelpWidth, 0.5)));
    panel->addSubview(m_lblText);
    root->addSubview(panel);
    setView(root);
    // The root covers the whole screen, so the base class has to be told which part is the dialog.
    setDialogView(panel);
}
