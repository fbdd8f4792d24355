/*
 * Builds the three rows of a search history: a keyword row, a clearing row and a section header.
 * Each constructor fixes a 375-point-wide frame and has CourseSearchRowParts make the parts inside
 * contentView(); the first two pass the same parts to layoutRow on each layout pass. Nothing here
 * handles a tap or fills in a keyword.
 */
#include "downloads/screens/CourseSearchHistoryCells.h"

#include "downloads/screens/CourseSearchRowParts.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseSearchHistoryCell::CourseSearchHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, cellHeight()));
    setSelectionStyle(SelectionStyle::None);
    m_cornerBackgroundView = CourseSearchRowParts::makeCornerBackground(contentView(), cellHeight());
    // Starts empty; the keyword is written from outside through courseTitleLabel().
    m_courseTitleLabel = CourseSearchRowParts::makeRowLabel(contentView(), QString(), cellHeight());
    m_bottomLineImageVIw = CourseSearchRowParts::makeBottomLine(contentView(), cellHeight());
}

void CourseSearchHistoryCell::layoutSubviews()
{
    // The base class lays out first, so layoutRow has the last word on where the parts go.
    TableViewCell::layoutSubviews();
    CourseSearchRowParts::layoutRow(contentView(), m_cornerBackgroundView, m_courseTitleLabel, m_bottomLineImageVIw);
}

CourseSearchHistoryCleanCell::CourseSearchHistoryCleanCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, cellHeight()));
    setSelectionStyle(SelectionStyle::None);
    m_cornerBackgroundView = CourseSearchRowParts::makeCornerBackground(contentView(), cellHeight());
    m_cleanLabel = CourseSearchRowParts::makeRowLabel(contentView(), QStringLiteral("清除搜索历史"), cellHeight());
    m_cleanLabel->setTextAlignment(Qt::AlignCenter);
    m_cleanLabel->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    // Taken from the label, so the spoken text can't drift from the visible one.
    setAccessibilityLabel(m_cleanLabel->text());
}

void CourseSearchHistoryCleanCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // This row makes no bottom line, hence the null in its place.
    CourseSearchRowParts::layoutRow(contentView(), m_cornerBackgroundView, m_cleanLabel, nullptr);
}

CourseSearchHistorySectionHeader::CourseSearchHistorySectionHeader(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, sectionHeaderHeight()));
    m_titleLabel = CourseSearchRowParts::makeHeaderLabel(contentView(), QStringLiteral("搜索历史"), sectionHeaderHeight());
}
