/*
 * Builds a fixed title row once in the constructor; nothing here changes it afterwards, so a
 * reused cell needs no refilling.
 */
#include "coursescreens/screens/CourseTaskHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseTaskHeader::CourseTaskHeader(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, 40));
    setSelectionStyle(SelectionStyle::None);
    // Top 10 and height 20 put the title midway in the 40 high row.
    auto *title = new Label(QRectF(15, 10, 290, 20));
    title->setFont(Font::boldSystemFont(15));
    title->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    title->setText(QStringLiteral("通过方式"));
    contentView()->addSubview(title);
}

CourseTaskHeader::~CourseTaskHeader() = default;
