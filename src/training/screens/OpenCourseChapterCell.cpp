/*
 * Shows one courseware of a chapter: its number, a type icon, its name and a thin bottom line. The
 * constructor lays out the fixed parts, and shouldUpdateCellWithObject fills them from a
 * CourseChapterCellObj each time the cell gets a row.
 */
#include "training/screens/OpenCourseChapterCell.h"

#include "coursescreens/screens/CourseChapterCellObj.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

OpenCourseChapterCell::OpenCourseChapterCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    m_lblOrder = new Label(QRectF(12, 0, 56, rowHeight));
    m_lblOrder->setFont(Font::boldSystemFont(14));
    m_lblOrder->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_imgvCourseType = new ImageView(QRectF(70, 14, 20, 20));
    m_lblName = new Label(QRectF(98, 0, defaultWidth - 110, rowHeight));
    m_lblName->setAutoresizingMask(View::FlexibleWidth);
    m_lblName->setFont(Font::systemFont(15));
    m_vBottomLine = new View(QRectF(12, rowHeight - 0.5, defaultWidth - 12, 0.5));
    m_vBottomLine->setAutoresizingMask(View::FlexibleWidth);
    m_vBottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e0e0e0")));
    contentView()->addSubview(m_lblOrder);
    contentView()->addSubview(m_imgvCourseType);
    contentView()->addSubview(m_lblName);
    contentView()->addSubview(m_vBottomLine);
    setSelectionStyle(SelectionStyle::None);
}

OpenCourseChapterCell::~OpenCourseChapterCell() = default;

// Returns true for a row object of another class as well, but then leaves the cell as it is.
bool OpenCourseChapterCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseChapterCellObj *>(object);
    if (!row)
        return true;
    m_lblOrder->setText(QStringLiteral("课件%1").arg(row->courseWareOrderIdx()));
    m_lblName->setText(row->courseWareName());
    m_lblName->setAccessibilityLabel(row->courseWareName());
    // The list is indexed by the courseware type. The empty first entry makes type 1 land on
    // icon_video and type 5 on icon_picture.
    static const QStringList icons{QString(),
                                   QStringLiteral("icon_video"),
                                   QStringLiteral("icon_file"),
                                   QStringLiteral("icon_practice"),
                                   QStringLiteral("icon_audio"),
                                   QStringLiteral("icon_picture")};
    const qint64 type = row->courseWareType();
    // QStringList::at needs an index inside the list, so only types 1 to 5 reach it.
    if (type > 0 && type < icons.size())
        m_imgvCourseType->setImage(Image::named(icons.at(type)));
    // The last courseware of a chapter has its line across the whole row.
    QRectF line = m_vBottomLine->frame();
    // QRectF::setLeft moves the left edge and keeps the right one, so going from 12 to 0 widens
    // the line by 12. Both cases are set because a reused cell may carry either.
    line.setLeft(row->isLast() ? 0 : 12);
    m_vBottomLine->setFrame(line);
    return true;
}
