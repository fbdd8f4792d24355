/*
 * Draws a slot's time range above either a sign-in button or a coloured outcome, and sends the
 * sign-in request. setSign stores the slot and showState chooses between button and outcome from
 * its signStatus. A tap runs actionSign, which writes the answer into the shared slot, redraws the
 * page if it still shows that slot, and then tells the delegate. trainId is read at the tap, so
 * the holder sets it beforehand.
 */
#include "training/screens/TrainingSignItemView.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/hud/VXProgressHUDHook.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingSignModel.h"
#include "training/data/TrainingSignResInfo.h"
#include "training/screens/TrainingCellParts.h"
#include "training/screens/TrainingSignItemViewDelegate.h"

TrainingSignItemView::TrainingSignItemView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::transparent);
    m_lblTime = TrainingCellParts::label(QRectF(), 15, QColor(0x33, 0x33, 0x33));
    m_lblTime->setTextAlignment(Qt::AlignCenter);
    addSubview(m_lblTime);
    m_btnSign = new Button;
    m_btnSign->setTitle(QStringLiteral("签到"));
    m_btnSign->setTitleColor(Qt::white);
    m_btnSign->setBackgroundColor(QColor(0x28, 0x9b, 0x62));
    m_btnSign->setCornerRadius(18);
    m_btnSign->titleLabel()->setFont(Font::systemFont(16));
    m_btnSign->addTarget(this, Control::TouchUpInside, [this](Control *) { actionSign(); });
    addSubview(m_btnSign);
    m_lblStatus = TrainingCellParts::label(QRectF(), 18, QColor(0x28, 0x9b, 0x62));
    m_lblStatus->setTextAlignment(Qt::AlignCenter);
    m_lblStatus->setHidden(true);
    addSubview(m_lblStatus);
    // The labels were made with empty frames, so the first layout is run by hand.
    layoutSubviews();
}

TrainingSignItemView::~TrainingSignItemView() = default;

void TrainingSignItemView::layoutSubviews()
{
    View::layoutSubviews();
    const double width = bounds().width();
    m_lblTime->setFrame(QRectF(10, 24, width - 20, 22));
    // Centred: a width of 375 gives x = 127.5. The status label covers nearly the same band (62 to
    // 94 against 60 to 96), which works because showState hides one of the two.
    m_btnSign->setFrame(QRectF((width - 120) / 2, 60, 120, 36));
    m_lblStatus->setFrame(QRectF(10, 62, width - 20, 32));
}

void TrainingSignItemView::setSign(const std::shared_ptr<TrainingSignModel> &sign)
{
    m_sign = sign;
    showState();
    // A null slot clears the text, so a reused page keeps no times from its former slot.
    m_lblTime->setText(sign ? QStringLiteral("%1~%2").arg(TrainingCellParts::minuteText(sign->beginSignTime),
                                                        TrainingCellParts::minuteText(sign->endSignTime))
                            : QString());
}

void TrainingSignItemView::showState()
{
    // A slot open or in no known state shows the button, as a new page does; a page given
    // another slot shows that slot's state alone.
    switch (m_sign ? m_sign->signStatus : 0) {
    // 1 is signed in and 2 is absent. m_sign can be used freely here, because a null slot was
    // mapped to 0 and goes to the default branch.
    case 1:
    case 2:
        m_btnSign->setHidden(true);
        m_lblStatus->setHidden(false);
        m_lblStatus->setText(m_sign->signStatus == 1 ? QStringLiteral("签到成功") : QStringLiteral("缺勤"));
        m_lblStatus->setTextColor(m_sign->signStatus == 1 ? QColor(0x28, 0x9b, 0x62) : QColor(0xd8, 0x26, 0x1c));
        break;
    default:
        m_btnSign->setHidden(false);
        m_lblStatus->setHidden(true);
        break;
    }
}

void TrainingSignItemView::actionSign()
{
    if (!m_sign || m_signing)
        return;
    m_signing = true;
    // The request can outlive the page, so the callbacks hold a guarded pointer to it and test it
    // before each use.
    QPointer<TrainingSignItemView> self(this);
    // Keeps the slot the tap was meant for; m_sign may point to another slot by the time the
    // answer comes.
    const std::shared_ptr<TrainingSignModel> sign = m_sign;
    TrainingManager::shareInstance()->sign(
        trainId, sign->signId,
        [self, sign](RequestOperation *, const std::shared_ptr<TrainingSignResInfo> &answer) {
            if (self)
                self->m_signing = false;
            if (!answer)
                return;
            const qint64 status = answer->signing_status;
            // An answer outside the known states changes nothing and reads as a refusal.
            const bool known = status >= 0 && status <= 2;
            // The slot is updated even when the page is gone or shows another slot, since others
            // share the object. An answer that repeats the present status skips the redraw and the
            // delegate call.
            if (known && status != sign->signStatus) {
                sign->signStatus = status;
                if (self && self->m_sign == sign) {
                    self->showState();
                    if (self->delegate)
                        self->delegate->trainingSignItemViewDidChangeStatusOfSign(self, sign);
                }
            }
            // The message follows the answer and not the change: status 1 reports success even if
            // the slot was already 1, while 0, 2 and unknown values show the service's text.
            if (status == 1)
                VXProgressHUD::showSuccessWithStatus(QStringLiteral("签到成功"));
            else
                VXProgressHUDHook::showErrorNowWithStatus(answer->signing_result_msg);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self)
                self->m_signing = false;
            VXProgressHUDHook::showErrorNowWithStatus(error ? error->message : QString());
        });
}
