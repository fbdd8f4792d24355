/*
 * Builds the tinted strip with one line of text that leads to the downloaded courses. A factory
 * registered at program start lets the xib loader create it by class name. The constructor sets up
 * the look, awakeFromNib adds the tap recognizer, and a tap runs the block if one is set.
 */
#include "core/offline/OfflineTipView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewTap.h"

namespace {

// The tip's layout, registered under its class name like a layout file.
const bool kOfflineTipViewRegistered = [] {
    Xib::registerFactory(QStringLiteral("OfflineTipView"), [] { return new OfflineTipView; });
    return true;
}();

} // namespace

OfflineTipView::OfflineTipView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#fff6d5")));
    // Leaves 12 points on each side: a strip 375 wide gets a label 351 wide. The flexible size
    // keeps those margins when the bar changes the strip's width.
    auto *label = new Label(QRectF(12, 0, frame.width() - 24, frame.height()));
    label->setText(QStringLiteral("当前网络不可用，点击查看已下载的课程"));
    label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8a6d3b")));
    label->setFont(Font::systemFont(13));
    label->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    addSubview(label);
    m_lblTips = label;
    setAccessibilityLabel(label->text());
}

Label *OfflineTipView::lblTips() const
{
    return m_lblTips.data();
}

void OfflineTipView::awakeFromNib()
{
    View::awakeFromNib();
    // The handler looks up the block at tap time, so the block can be set or replaced later.
    ViewTap::addTapGesWithTarget(this, this, [this](GestureRecognizer *) { handleTapGes(); });
}

void OfflineTipView::handleTapGes()
{
    if (m_onTapBlock)
        m_onTapBlock();
}
