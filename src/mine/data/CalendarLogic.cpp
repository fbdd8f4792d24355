/*
 * Computes which date belongs in which cell of a month grid and tracks the shown month. The cell
 * functions depend only on their arguments and the first weekday, a setting shared by all
 * instances; the month functions work on the reference date. Changes store the new date before
 * telling the delegate, so a delegate that reads back sees the new month.
 */
#include "mine/data/CalendarLogic.h"

#include "toolkit/foundation/DateFormat.h"

#include <QDateTime>
#include <QLocale>

namespace {

int &calendarFirstWeekdaySetting()
{
    static int weekday = 0;
    return weekday;
}

// Qt numbers Monday 1 … Sunday 7; the calendar Sunday 1 … Saturday 7.
int calendarWeekdayOf(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

int CalendarLogic::firstWeekday()
{
    // Anything outside 1…7, including the initial 0, falls through to the system locale.
    if (const int set = calendarFirstWeekdaySetting(); set >= 1 && set <= 7)
        return set;
    return int(QLocale::system().firstDayOfWeek()) % 7 + 1;
}

void CalendarLogic::setFirstWeekday(int weekday)
{
    calendarFirstWeekdaySetting() = weekday;
}

// The delegate is not owned and may be null; it has to outlive this object or be reset first.
CalendarLogic::CalendarLogic(CalendarLogicDelegate *delegate, const QDate &referenceDate)
    : m_delegate(delegate)
    , m_referenceDate(referenceDate)
{
}

QDate CalendarLogic::dateForToday()
{
    return DateFormat::now().date();
}

QDate CalendarLogic::dateForWeekday(int weekday, int week, const QDate &referenceDate)
{
    return dateForWeekday(weekday, week, referenceDate.month(), referenceDate.year());
}

QDate CalendarLogic::dateForWeekday(int weekday, int week, int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    // The first day of the month that falls on the first weekday, f in 1…7.
    const int f = 1 + (firstWeekday() - calendarWeekdayOf(first) + 7) % 7;
    // Day number of the top-left cell, where 1 is the 1st and lower numbers reach into the
    // previous month. For May 2024 with weeks from Sunday, the 1st is a Wednesday (4), so f is 5
    // and start is -2, which `addDays(-3)` turns into 28 April. When f is 1, the 1st itself takes
    // the first cell.
    const int start = f == 1 ? 1 : f - 7;
    const int day = weekday + 7 * week + start - 1;
    return first.addDays(day - 1);
}

int CalendarLogic::indexOfCalendarDate(const QDate &date) const
{
    if (!date.isValid())
        return -1;
    // Counts days from the top-left cell of the date's own month, whatever month is shown: 1 May
    // 2024 gives 3 with weeks from Sunday.
    return int(dateForWeekday(1, 0, date).daysTo(date));
}

qint64 CalendarLogic::distanceOfDateFromCurrentMonth(const QDate &date) const
{
    // The same -1 also means the day before the month, so callers must check validity themselves.
    if (!date.isValid() || !m_referenceDate.isValid())
        return -1;
    const QDate first(m_referenceDate.year(), m_referenceDate.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    const qint64 a = first.daysTo(date);
    // Measured from the last day: with May shown, 3 June gives 3 and 30 April gives -1.
    const qint64 b = last.daysTo(date);
    if (b > 0)
        return b;
    if (a < 0)
        return a;
    return 0;
}

void CalendarLogic::stepMonths(int months)
{
    // `addMonths` shortens the day where needed: 31 January steps to the end of February, and
    // stepping back does not restore the 31st.
    m_referenceDate = m_referenceDate.addMonths(months);
    if (m_delegate)
        m_delegate->calendarLogicMonthChangeDirection(this, months);
}

void CalendarLogic::selectPreviousMonth()
{
    stepMonths(-1);
}

void CalendarLogic::selectNextMonth()
{
    stepMonths(1);
}

void CalendarLogic::setReferenceDate(const QDate &date)
{
    if (!date.isValid()) {
        if (m_delegate)
            m_delegate->calendarLogic(this, QDate());
        return;
    }
    // Measured before the reference date is overwritten; afterwards it would always be 0 and no
    // month change would be reported.
    const qint64 distance = distanceOfDateFromCurrentMonth(date);
    m_referenceDate = date;
    if (m_delegate)
        m_delegate->calendarLogic(this, date);
    if (distance != 0 && m_delegate)
        m_delegate->calendarLogicMonthChangeDirection(this, distance);
}
