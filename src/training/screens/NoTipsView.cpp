/*
 * Builds a tinted strip with one line of text; the label leaves 10 free on each side of the
 * default 375 width and stretches with the view.
 */
#include "training/screens/NoTipsView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

NoTipsView::NoTipsView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xfd, 0xf6, 0xe3));
    auto *tips = new Label(QRectF(10, 10, 355, 20));
    tips->setAutoresizingMask(View::FlexibleWidth);
    tips->setFont(Font::systemFont(13));
    tips->setTextColor(QColor(0x99, 0x77, 0x33));
    tips->setText(QStringLiteral("你还没有培训班，看看正在报名的吧"));
    addSubview(tips);
}

NoTipsView::~NoTipsView() = default;
