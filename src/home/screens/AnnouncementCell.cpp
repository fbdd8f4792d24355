/*
 * Fills one list row from whichever of three models its row object carries. The constructor gives
 * the parts starting frames for a row 375 wide; updateCellWithObject sets the texts, then measures
 * the content and moves the line, the white background and the tag to match. The row's height is
 * read from those frames, so the cell must be updated before its height is asked for.
 */
#include "home/screens/AnnouncementCell.h"

#include "home/screens/AnnouncementCellObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "qa/screens/QASearchTextWindow.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/foundation/StringDate.h"
#include "toolkit/view/ViewMetrics.h"

#include <algorithm>
#include <limits>

namespace {

// Formats an announcement's send time, and is given as both patterns when a search result's
// publish time is converted.
const QString kAnnouncementMinutePattern = QStringLiteral("yyyy-MM-dd HH:mm");

} // namespace

AnnouncementCell::AnnouncementCell(CellStyle style, const QString &reuseIdentifier)
    : CalculateHeightCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    content->setBackgroundColor(QColor(235, 235, 241));
    m_vBackground = new View(QRectF(0, 0, 375, 80));
    m_vBackground->setBackgroundColor(Qt::white);
    m_lblTitle = new Label(QRectF(12, 12, 120, 20));
    m_lblTitle->setFont(Font::boldSystemFont(15));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblNewTag = new Label(QRectF(140, 14, 30, 16));
    m_lblNewTag->setText(QStringLiteral("new"));
    m_lblNewTag->setFont(Font::systemFont(11));
    m_lblNewTag->setTextColor(Qt::white);
    m_lblNewTag->setTextAlignment(Qt::AlignCenter);
    m_lblNewTag->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f25a4a")));
    m_lblNewTag->setCornerRadius(3);
    m_lblTime = new Label(QRectF(375 - 12 - 130, 12, 130, 20));
    m_lblTime->setFont(Font::systemFont(12));
    m_lblTime->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_lblTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblContent = new Label(QRectF(12, 40, kContentWidth, 20));
    m_lblContent->setFont(Font::systemFont(14));
    m_lblContent->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    // Zero means no limit on lines, so the text wraps as far as it needs and the row grows with
    // it.
    m_lblContent->setNumberOfLines(0);
    m_vLine = new View(QRectF(0, 72, 375, 0.5));
    m_vLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    // The background goes in first so that it lies behind the labels.
    for (View *part : {m_vBackground, static_cast<View *>(m_lblTitle), static_cast<View *>(m_lblNewTag),
                       static_cast<View *>(m_lblTime), static_cast<View *>(m_lblContent), m_vLine})
        content->addSubview(part);
}

AnnouncementCell::~AnnouncementCell() = default;

// Each branch sets all three texts and the tag's visibility, because a reused cell still carries
// the previous row's. An object of another type, or one with no model, leaves the cell unchanged.
void AnnouncementCell::updateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<AnnouncementCellObject *>(object);
    if (!row)
        return;
    if (const AnnouncementModel::Ptr &announcement = row->announcement) {
        m_lblTitle->setText(announcement->cate_name);
        m_lblNewTag->setHidden(announcement->read_status != 0);
        m_lblTime->setText(DateFormat::stringWithFormat(announcement->send_time, kAnnouncementMinutePattern));
        m_lblContent->setText(announcement->title);
    } else if (const AnnouncementSearchModel::Ptr &result = row->announcementSearch) {
        m_lblTitle->setText(result->announcementTypeName);
        m_lblNewTag->setHidden(result->readStatus != 0);
        m_lblTime->setText(StringDate::convertFromFormatter(result->publishTime, kAnnouncementMinutePattern,
                                                            kAnnouncementMinutePattern));
        // A keyword far into the title shows from just before it.
        const QString shown = QASearchTextWindow::answerWindow(result->title, row->keyWord);
        m_lblContent->setAttributedText(QASearchTextWindow::coloured(shown, row->keyWord));
    } else if (const TodoModel::Ptr &todo = row->todo) {
        m_lblTitle->setText(todo->title);
        m_lblNewTag->setHidden(true);
        m_lblTime->setText(DateFormat::showTimeByTypeB(todo->release_time));
        m_lblContent->setText(todo->content);
    } else {
        return;
    }
    const double contentWidth = ViewMetrics::width(contentView());
    // Measures the text at the fixed width with no limit on height. For a text 34 high, starting
    // at y 40, the line goes to 86 and the background becomes 87.5 high.
    m_lblContent->setFrame(QRectF(m_lblContent->frame().topLeft(),
                                  m_lblContent->sizeThatFits(QSizeF(kContentWidth, std::numeric_limits<double>::max()))));
    // The measured width can be narrower than the column, so the full width is put back.
    ViewMetrics::setWidth(m_lblContent, kContentWidth);
    ViewMetrics::setTop(m_vLine, ViewMetrics::bottom(m_lblContent) + 12);
    ViewMetrics::setHeight(m_vBackground, ViewMetrics::bottom(m_vLine) + 1);
    // sizeToFit changes the height as well; the old one is kept so that only the width follows the
    // text.
    const double height = ViewMetrics::height(m_lblTitle);
    m_lblTitle->sizeToFit();
    // In a row 375 wide the title stops at 293, so it ends at 305 and the tag runs from 313 to
    // 343, inside the row.
    ViewMetrics::setSize(m_lblTitle, QSizeF(std::min(ViewMetrics::width(m_lblTitle), contentWidth - 82), height));
    ViewMetrics::setLeft(m_lblNewTag, ViewMetrics::right(m_lblTitle) + 8);
}

double AnnouncementCell::calculatedContentHeightFromSubviewFrames()
{
    return minHeightFromSubViewFrames();
}
