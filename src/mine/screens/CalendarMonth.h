#pragma once

#include "platform/ui/View.h"

#include <QDate>
#include <QList>
#include <QPointer>

#include <memory>

class Button;
class CalendarLogic;
class CalendarMonth;

// Styles the day buttons of the shown month; optional.
class CalendarMonthDelegate
{
public:
    virtual ~CalendarMonthDelegate() = default;
    // `index` counts the month's days from 0.
    virtual void styleForButton(Button *button, const QDate &date, int index) = 0;
};

// One month as a view: its title, the weekday names from the first weekday on, and 6 × 7
// day buttons from the week holding the 1st. A tap on a day moves the logic to its date.
class CalendarMonth : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarMonth)

public:
    static constexpr int kCellCount = 42;
    static constexpr double kDaySide = 38;
    static constexpr double kTitleHeight = 48;
    static constexpr double kWeekdayTop = 48;
    static constexpr double kDaysTop = 78;

    // The logic is shared with its owner, which keeps it.
    CalendarMonth(const QRectF &frame, const std::shared_ptr<CalendarLogic> &logic, CalendarMonthDelegate *delegate);
    ~CalendarMonth() override;

    void setDelegate(CalendarMonthDelegate *delegate) { m_delegate = delegate; }
    void selectButtonForDate(const QDate &date);
    // Builds the day buttons again, asking the delegate anew.
    void reloadData();

    QDate shownMonth() const { return m_shownMonth; }
    QList<QDate> datesIndex() const { return m_datesIndex; }
    QList<Button *> buttonsIndex() const;
    qint64 selectedButton() const { return m_selectedButton; }
    QDate selectedDate() const { return m_selectedDate; }

private:
    void buildDays();

    CalendarMonthDelegate *m_delegate = nullptr;
    std::shared_ptr<CalendarLogic> m_calendarLogic;
    QDate m_shownMonth;
    QList<QDate> m_datesIndex;
    QList<QPointer<Button>> m_buttonsIndex;
    qint64 m_selectedButton = -1;
    QDate m_selectedDate;
};
