/*
 * Builds a section header with a coloured mark and a bold title, and keeps its folded state. A tap
 * runs handleTap, which flips the state and then reports it to the click block; the accessibility
 * state follows through setIsCollapsed.
 */
#include "coursescreens/screens/CourseHeader.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewTap.h"

CourseHeader::CourseHeader(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f5f7")));
    // Centred in the default height of 40: 12 above, 16 of mark, 12 below.
    auto *mark = new View(QRectF(0, 12, 4, 16));
    mark->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    // Leaves 12 on either side, so a frame 320 wide gives a title of 296.
    m_lblSectionTitle = new Label(QRectF(12, 0, frame.width() - 24, frame.height()));
    m_lblSectionTitle->setAutoresizingMask(View::FlexibleWidth);
    m_lblSectionTitle->setFont(Font::boldSystemFont(15));
    m_lblSectionTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    addSubview(mark);
    addSubview(m_lblSectionTitle);
    ViewTap::addTapCallBack(this, [this] { handleTap(); });
    // setIsCollapsed has not run yet, so the initial unfolded state must be announced here.
    AccessibleViews::setExpanded(this, !m_isCollapsed);
}

CourseHeader::~CourseHeader() = default;

CourseHeader *CourseHeader::sectionHeaderWithTitle(const QString &title)
{
    auto *header = new CourseHeader;
    header->m_lblSectionTitle->setText(title);
    header->setAccessibilityLabel(title);
    return header;
}

// Does not call the click block, so code can set the state without being told of its own change.
void CourseHeader::setIsCollapsed(bool collapsed)
{
    m_isCollapsed = collapsed;
    AccessibleViews::setExpanded(this, !collapsed);
}

void CourseHeader::switchCollapse()
{
    if (m_isCollapsed)
        uncollapse();
    else
        collapse();
}

void CourseHeader::handleTap()
{
    // Flipping first means the block receives the new state: tapping an unfolded header passes
    // true.
    switchCollapse();
    if (m_onClick)
        m_onClick(m_isCollapsed);
}
