/*
 * Draws a chapter's name as a table row of fixed height. The constructor builds the line and the
 * label once; shouldUpdateCellWithObject then fills them from a CourseChapterHeaderObject, so the
 * same row can be refilled for another chapter.
 */
#include "player/screens/CourseChapterHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "toolkit/color/AppColor.h"

CourseChapterHeader::CourseChapterHeader(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    contentView()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f5f7")));
    m_vTopLine = new View(QRectF(0, 0, defaultWidth, 0.5));
    m_vTopLine->setAutoresizingMask(View::FlexibleWidth);
    m_vTopLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e0e0e0")));
    // The 24 taken off the width leaves a margin of 12 on each side, which the flexible width
    // keeps as the row grows.
    m_lblHeader = new Label(QRectF(12, 0, defaultWidth - 24, rowHeight));
    m_lblHeader->setAutoresizingMask(View::FlexibleWidth);
    m_lblHeader->setFont(Font::boldSystemFont(15));
    m_lblHeader->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    contentView()->addSubview(m_vTopLine);
    contentView()->addSubview(m_lblHeader);
    setSelectionStyle(SelectionStyle::None);
}

CourseChapterHeader::~CourseChapterHeader() = default;

bool CourseChapterHeader::shouldUpdateCellWithObject(KWCellObject *object)
{
    // A null object or one of another class leaves the old text and line in place.
    if (auto *header = qobject_cast<CourseChapterHeaderObject *>(object)) {
        m_lblHeader->setText(header->headerName());
        m_lblHeader->setAccessibilityLabel(header->headerName());
        m_vTopLine->setHidden(header->isFirst());
    }
    return true;
}
