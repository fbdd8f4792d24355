/*
 * Draws a strip with one line of hint text inset by 15 on both sides, 345 wide at the default 375;
 * the label needs no member because its text stays fixed.
 */
#include "blog/screens/chat/ChooseGroupHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

ChooseGroupHeader::ChooseGroupHeader(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f6")));
    auto *hint = new Label(QRectF(15, 0, frame.width() - 30, frame.height()));
    hint->setFont(Font::systemFont(13));
    hint->setTextColor(AppColor::colorWithHexString(QStringLiteral("#8d8d8c")));
    hint->setText(QStringLiteral("选择联系人"));
    addSubview(hint);
}

ChooseGroupHeader::~ChooseGroupHeader() = default;
