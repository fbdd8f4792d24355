/*
 * Shows a count on the left and a confirm button on the right, and forwards the confirm to a
 * delegate. The footer does not work out the selection: its owner hands over the whole list, and
 * the hint is rebuilt from the list's size.
 */
#include "blog/screens/chat/ChooseGroupFooter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

ChooseGroupFooter::ChooseGroupFooter(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f6")));
    // At 375 wide the hint ends at 15 + 255 = 270 and the button starts at 280, which leaves a gap
    // of 10.
    m_lblHint = new Label(QRectF(15, 0, frame.width() - 120, frame.height()));
    m_lblHint->setFont(Font::systemFont(14));
    m_lblHint->setTextColor(AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    addSubview(m_lblHint);
    m_btnConfirm = new Button(QRectF(frame.width() - 95, 8, 80, frame.height() - 16));
    m_btnConfirm->setTitle(QStringLiteral("确定"));
    m_btnConfirm->setTitleColor(Qt::white);
    m_btnConfirm->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnConfirm->setCornerRadius(4);
    m_btnConfirm->setAccessibilityLabel(QStringLiteral("确定"));
    m_btnConfirm->addTarget(this, Control::TouchUpInside, [this](Control *) { actionConfirm(); });
    addSubview(m_btnConfirm);
    // Must follow the creation of the label it writes to; it makes the hint show a count of 0 from
    // the start.
    setChoseArray({});
}

ChooseGroupFooter::~ChooseGroupFooter() = default;

void ChooseGroupFooter::setChoseArray(const ModelList &chosen)
{
    m_choseArray = chosen;
    m_lblHint->setText(QStringLiteral("已选中%1人").arg(chosen.size()));
}

void ChooseGroupFooter::actionConfirm()
{
    if (ChooseGroupFooterDelegate *listener = m_delegate.get())
        listener->ChooseGroupFooterConfirm(this);
}
