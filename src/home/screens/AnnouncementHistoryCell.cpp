/*
 * Builds a white row from a keyword label and a thin line; the history list sets the text and
 * decides for each row whether the line shows.
 */
#include "home/screens/AnnouncementHistoryCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

AnnouncementHistoryCell::AnnouncementHistoryCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    View *content = contentView();
    content->setBackgroundColor(Qt::white);
    m_lblKeyword = new Label(QRectF(15, 12, 345, 20));
    m_lblKeyword->setFont(Font::systemFont(15));
    m_lblKeyword->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    // With a row height of 44 the line starts at 43.5 and ends exactly at the lower edge.
    m_vBottomLine = new View(QRectF(15, kRowHeight - 0.5, 360, 0.5));
    m_vBottomLine->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    m_vBottomLine->setAutoresizingMask(View::FlexibleWidth);
    content->addSubview(m_lblKeyword);
    content->addSubview(m_vBottomLine);
}

AnnouncementHistoryCell::~AnnouncementHistoryCell() = default;
