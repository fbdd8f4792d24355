/*
 * Draws one row of a rounded card with two lines of text, a date above a count. It takes the
 * corner rule and the radius from WelfareIndexCell, so a change there alters these rows too. The
 * corner flags are kept in the cell and applied again at each layout.
 */
#include "mine/screens/WishCell.h"

#include "mine/data/BlessHistoryModel.h"
#include "mine/screens/MineParts.h"
#include "mine/screens/WelfareIndexCell.h"
#include "platform/ui/Label.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/view/ViewRoundCorner.h"

WishCell::WishCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    m_vBackground = new View(QRectF(8, 0, 359, rowHeight));
    m_vBackground->setBackgroundColor(Qt::white);
    m_vBackground->setAutoresizingMask(View::FlexibleWidth);
    m_lblTime = MineParts::label(QRectF(15, 8, 330, 20), 15, QColor(0x33, 0x33, 0x33));
    m_lblCount = MineParts::label(QRectF(15, 30, 330, 18), 13, QColor(0x99, 0x99, 0x99));
    // Sits in the last half unit of the row, at 56.5 of 57.
    m_vBottomLine = MineParts::line(QRectF(15, rowHeight - 0.5, 344, 0.5));
    m_vBackground->addSubview(m_lblTime);
    m_vBackground->addSubview(m_lblCount);
    m_vBackground->addSubview(m_vBottomLine);
    contentView()->addSubview(m_vBackground);
}

WishCell::~WishCell() = default;

void WishCell::setupcellWithBlessHistoryModel(const BlessHistoryModel &history)
{
    // Both values go into one arg() call, which fills the two places in a single pass, so a
    // percent sign in a value is not taken for a place.
    m_lblTime->setText(QStringLiteral("%1(农历%2)")
                           .arg(DateFormat::stringWithFormat(history.date, QStringLiteral("yyyy年MM月dd日")),
                                history.lunarDateText()));
    m_lblCount->setText(QStringLiteral("您共收到%1份祝福").arg(history.count));
    setAccessibilityLabel(m_lblTime->text() + QLatin1Char(' ') + m_lblCount->text());
}

// Needed for middle rows as well, to undo what a reused cell had as first or last row. The line is
// hidden on the last row, where no row follows to be separated.
void WishCell::configBorderCorner(bool isFirst, bool isBottom)
{
    m_vBottomLine->setHidden(isBottom);
    m_roundedCorners = WelfareIndexCell::roundedCornersFor(isFirst, isBottom);
    layoutSubviews();
}

void WishCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // With no flags set, the mask of an earlier use is removed and the background is square again.
    if (m_roundedCorners)
        ViewRoundCorner::enableRoundCornerWithRectCorner(m_vBackground, m_roundedCorners, WelfareIndexCell::cornerRadius);
    else
        m_vBackground->setMaskPath(std::nullopt);
}
