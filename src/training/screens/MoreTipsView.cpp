/*
 * Builds a strip with a line of text and a button, and hands the button's press to whoever set
 * moreTipsBlock.
 */
#include "training/screens/MoreTipsView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

MoreTipsView::MoreTipsView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xfd, 0xf6, 0xe3));
    auto *tips = new Label(QRectF(10, 10, 220, 20));
    tips->setFont(Font::systemFont(13));
    tips->setTextColor(QColor(0x99, 0x77, 0x33));
    tips->setText(QStringLiteral("还有更多培训班正在报名中"));
    addSubview(tips);
    m_button = new Button(QRectF(255, 6, 110, 28));
    // The button ends at 365 of 375; the flexible left margin keeps that distance of 10 when the
    // strip widens.
    m_button->setAutoresizingMask(View::FlexibleLeftMargin);
    m_button->setTitle(QStringLiteral("去看看"));
    m_button->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_button->titleLabel()->setFont(Font::systemFont(14));
    m_button->addTarget(this, Control::TouchUpInside, [this](Control *) { btnMoreTips(); });
    addSubview(m_button);
}

MoreTipsView::~MoreTipsView() = default;

void MoreTipsView::btnMoreTips()
{
    // Without a block the press does nothing.
    if (moreTipsBlock)
        moreTipsBlock();
}
