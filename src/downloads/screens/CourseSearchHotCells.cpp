/*
 * Builds the row for one hot word and the header above those rows. The row takes its parts from
 * CourseSearchRowParts and lays them out again on each layout pass, while the header relies on a
 * resizing mask for its button. The word and the button's action both come from outside.
 */
#include "downloads/screens/CourseSearchHotCells.h"

#include "downloads/screens/CourseSearchRowParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseSearchHotCell::CourseSearchHotCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, cellHeight()));
    setSelectionStyle(SelectionStyle::None);
    m_cornerBackgroundView = CourseSearchRowParts::makeCornerBackground(contentView(), cellHeight());
    // Empty until the word is set through courseTitleLabel().
    m_courseTitleLabel = CourseSearchRowParts::makeRowLabel(contentView(), QString(), cellHeight());
    m_bottomLineImageVIw = CourseSearchRowParts::makeBottomLine(contentView(), cellHeight());
}

void CourseSearchHotCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    CourseSearchRowParts::layoutRow(contentView(), m_cornerBackgroundView, m_courseTitleLabel, m_bottomLineImageVIw);
}

CourseSearchHotSectionHeader::CourseSearchHotSectionHeader(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, sectionHeaderHeight()));
    // The returned label is not kept, since the title never changes.
    CourseSearchRowParts::makeHeaderLabel(contentView(), QStringLiteral("热门搜索"), sectionHeaderHeight());
    // Spans 285 to 365, leaving 10 points at the right; 4 + 28 + 4 fills the 36-point height.
    m_randomHotCourseBtn = new Button(QRectF(375 - 90, 4, 80, 28));
    // Only the left margin stretches, so the button stays 10 points from the right edge on wider
    // screens.
    m_randomHotCourseBtn->setAutoresizingMask(View::FlexibleLeftMargin);
    m_randomHotCourseBtn->setTitle(QStringLiteral("换一批"));
    m_randomHotCourseBtn->setAccessibilityLabel(QStringLiteral("换一批"));
    m_randomHotCourseBtn->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_randomHotCourseBtn->titleLabel()->setFont(Font::systemFont(13));
    contentView()->addSubview(m_randomHotCourseBtn);
}
