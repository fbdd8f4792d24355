#pragma once

#include <QDate>
#include <QtGlobal>

class CalendarLogic;

// What a month grid's owner hears of the logic; both operations are optional.
class CalendarLogicDelegate
{
public:
    virtual ~CalendarLogicDelegate() = default;
    // A date was chosen (none: the choice was cleared).
    virtual void calendarLogic(CalendarLogic *, const QDate &dateSelected) { Q_UNUSED(dateSelected) }
    // The shown month changed: below 0 backwards, above 0 forwards.
    virtual void calendarLogicMonthChangeDirection(CalendarLogic *, qint64 direction) { Q_UNUSED(direction) }
};

// The month arithmetic of a month grid of 6 rows of 7 days, independent of any view: the
// shown month, stepping between months, the date of each cell and the cell of a date. The
// grid starts on the week holding the 1st, aligned on the first weekday.
class CalendarLogic final
{
public:
    // 1 Sunday … 7 Saturday, as the calendar numbers weekdays.
    static int firstWeekday();
    // The week's first day; 0 gives back the system's.
    static void setFirstWeekday(int weekday);

    CalendarLogic(CalendarLogicDelegate *delegate, const QDate &referenceDate);

    CalendarLogicDelegate *calendarLogicDelegate() const { return m_delegate; }
    void setCalendarLogicDelegate(CalendarLogicDelegate *delegate) { m_delegate = delegate; }
    // A day of the shown month.
    QDate referenceDate() const { return m_referenceDate; }

    static QDate dateForToday();
    // Column from 1, row from 0, any date of the month.
    static QDate dateForWeekday(int weekday, int week, const QDate &referenceDate);
    static QDate dateForWeekday(int weekday, int week, int month, int year);

    // The date's cell in the grid of its own month, from 0.
    int indexOfCalendarDate(const QDate &date) const;
    // 0 inside the shown month, the negative number of days before it, or the days past its
    // last day; -1 for no date.
    qint64 distanceOfDateFromCurrentMonth(const QDate &date) const;

    void selectPreviousMonth();
    void selectNextMonth();
    // Moves to the date's month (telling the delegate of the choice and, when the month
    // changes, of the direction); none only tells the delegate the choice was cleared.
    void setReferenceDate(const QDate &date);

private:
    void stepMonths(int months);

    CalendarLogicDelegate *m_delegate = nullptr;
    QDate m_referenceDate;
};
