/*
 * Confirms a taken reward, with its name on one line and its experience and coins in two colours
 * on the next. The constructor adapts the common dialog to a single confirm button; setReward then
 * fills both lines, using descriptionText for the coloured one. The button closes the dialog and
 * changes nothing about the reward.
 */
#include "mine/screens/TakeRewardDialog.h"

#include "mine/data/RewardModel.h"
#include "platform/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

// The constant exists for its initialiser, which registers the factory during static
// initialisation, so the dialog can be created by name.
const bool kTakeRewardDialogRegistered = [] {
    Xib::registerFactory(QStringLiteral("TakeRewardDialog"), [] { return new TakeRewardDialog; });
    return true;
}();

const QColor kRewardDialogExpColour(57, 154, 99);
const QColor kRewardDialogGoldColour(253, 144, 11);

} // namespace

TakeRewardDialog::TakeRewardDialog()
    : CommonDialog(QRectF(0, 0, width, 160))
{
    lblTitle()->setText(QStringLiteral("领取成功"));
    lblTitle()->setFont(Font::boldSystemFont(17));
    m_lblName = DialogParts::label(QRectF(15, 50, width - 30, 24), QString(), 15);
    m_lblDescription = DialogParts::label(QRectF(15, 78, width - 30, 24), QString(), 15);
    addSubview(m_lblName);
    addSubview(m_lblDescription);
    ViewMetrics::setTop(buttonsPanel(), 115);
    showConfirmOnly();
    setCancelBtn(QString(), QStringLiteral("确定"));
    // Existing tap handlers are removed before the new one is added, which leaves actionTakeReward
    // as the one response to the button.
    btnConfirm()->removeTarget(nullptr, Control::TouchUpInside);
    btnConfirm()->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTakeReward(); });
}

TakeRewardDialog::~TakeRewardDialog() = default;

Label *TakeRewardDialog::lblName() const
{
    return m_lblName;
}

Label *TakeRewardDialog::lblDescription() const
{
    return m_lblDescription;
}

AttributedString TakeRewardDialog::descriptionText(qint64 exp, qint64 gold)
{
    QString text;
    qsizetype goldFrom = 0;
    if (exp > 0)
        text += QStringLiteral(" 经验%1 ").arg(exp);
    // The length so far is where the coin part begins. With exp 5 and gold 3 the text is " 经验5
    // 金币3 ": experience covers 0 to 4 and coins start at 5. With exp 0 it stays 0 and the coins
    // start the text.
    goldFrom = text.size();
    if (gold > 0)
        text += QStringLiteral(" 金币%1 ").arg(gold);
    AttributedString described(text);
    AttributedString::Attributes expColour;
    expColour.foregroundColor = kRewardDialogExpColour;
    AttributedString::Attributes goldColour;
    goldColour.foregroundColor = kRewardDialogGoldColour;
    if (goldFrom > 0)
        described.addAttributes(0, goldFrom, expColour);
    // A part that was left out has length 0, and its colour is skipped rather than applied to an
    // empty range.
    if (text.size() > goldFrom)
        described.addAttributes(goldFrom, text.size() - goldFrom, goldColour);
    return described;
}

void TakeRewardDialog::setReward(const std::shared_ptr<RewardModel> &reward)
{
    // The dialog shares ownership, so reward() stays valid while it is open. A null reward empties
    // both lines.
    m_reward = reward;
    m_lblName->setText(reward ? reward->name : QString());
    m_lblDescription->setAttributedText(reward ? descriptionText(reward->exp, reward->gold) : AttributedString());
}

void TakeRewardDialog::actionTakeReward()
{
    cancelDialog();
}
