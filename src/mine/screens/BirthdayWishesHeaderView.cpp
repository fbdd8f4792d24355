/*
 * Stacks a white strip holding the date over a grey line of text, and works out the height the two
 * need. The parts are made once in the constructor; later calls only change the date text, the
 * grey line's visibility and the view's own height.
 */
#include "mine/screens/BirthdayWishesHeaderView.h"

#include "mine/data/LunarDateModel.h"
#include "mine/screens/MineParts.h"
#include "platform/ui/Label.h"
#include "toolkit/view/ViewMetrics.h"

BirthdayWishesHeaderView::BirthdayWishesHeaderView()
{
    setFrame(QRectF(0, 0, 375, 80));
    m_contentView = new View(QRectF(0, 0, 375, 44));
    m_contentView->setBackgroundColor(Qt::white);
    m_contentView->setAutoresizingMask(View::FlexibleWidth);
    m_dayLabel = MineParts::label(QRectF(15, 12, 345, 20), 15, QColor(0x33, 0x33, 0x33), true);
    m_contentView->addSubview(m_dayLabel);
    m_todayStaffsLabel = MineParts::label(QRectF(15, 52, 345, 18), 13, QColor(0x99, 0x99, 0x99));
    m_todayStaffsLabel->setText(QStringLiteral("今天过生日的同事，快送上祝福吧"));
    addSubview(m_contentView);
    addSubview(m_todayStaffsLabel);
}

BirthdayWishesHeaderView::~BirthdayWishesHeaderView() = default;

void BirthdayWishesHeaderView::updateWithDateString(const LunarDateModel &today)
{
    m_dayLabel->setText(QStringLiteral("%1(农历%2)").arg(today.date, today.lunarDate));
}

double BirthdayWishesHeaderView::layoutForBirthdays(bool hasBirthdays)
{
    m_todayStaffsLabel->setHidden(!hasBirthdays);
    // The grey line spans 52 to 70, so the height is 70 + 10 = 80 with birthdays and 52 + 10 = 62
    // without.
    const double height = hasBirthdays ? ViewMetrics::bottom(m_todayStaffsLabel) + 10
                                       : ViewMetrics::top(m_todayStaffsLabel) + 10;
    ViewMetrics::setHeight(this, height);
    return height;
}
