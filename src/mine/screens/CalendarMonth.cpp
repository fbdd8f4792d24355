/*
 * Builds one month as a fixed grid of 42 day buttons and keeps dates and buttons in two lists
 * filled in the same order, so one index names the same cell in both. A tap does not change the
 * selection here: it hands the date to the shared logic, and the owner answers by calling
 * selectButtonForDate. The shown month is read from the logic once, at construction, so another
 * month needs another view.
 */
#include "mine/screens/CalendarMonth.h"

#include "mine/data/CalendarLogic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace {

const QStringList &calendarWeekdayNames()
{
    static const QStringList names{QStringLiteral("周日"), QStringLiteral("周一"), QStringLiteral("周二"),
                                   QStringLiteral("周三"), QStringLiteral("周四"), QStringLiteral("周五"),
                                   QStringLiteral("周六")};
    return names;
}

} // namespace

CalendarMonth::CalendarMonth(const QRectF &frame, const std::shared_ptr<CalendarLogic> &logic,
                             CalendarMonthDelegate *delegate)
    : View(frame)
    , m_delegate(delegate)
    , m_calendarLogic(logic)
    , m_shownMonth(logic->referenceDate())
{
    setBackgroundColor(Qt::transparent);
    auto *titleBar = new View(QRectF(0, 0, 320, kTitleHeight));
    titleBar->setBackgroundColor(QColor(255, 255, 255, 77));
    auto *title = new Label(QRectF(0, 0, 320, kTitleHeight));
    title->setFont(Font::boldSystemFont(21));
    title->setTextColor(Qt::white);
    title->setTextAlignment(Qt::AlignCenter);
    title->setText(QStringLiteral("%1年%2月").arg(m_shownMonth.year()).arg(m_shownMonth.month()));
    titleBar->addSubview(title);
    addSubview(titleBar);
    const double width = 320.0 / 7;
    for (int i = 0; i < 7; ++i) {
        auto *weekday = new Label(QRectF(i * width - 1, kWeekdayTop, width, 30));
        weekday->setBackgroundColor(QColor(65, 74, 66));
        weekday->setTextColor(Qt::white);
        weekday->setTextAlignment(Qt::AlignCenter);
        weekday->setFont(Font::systemFont(11));
        // The list starts at Sunday and firstWeekday counts from 1. With a first weekday of 2,
        // column 0 takes index 1 (周一) and column 6 takes 7 % 7 = 0 (周日).
        weekday->setText(calendarWeekdayNames().at((i + CalendarLogic::firstWeekday() - 1) % 7));
        addSubview(weekday);
    }
    // This calls the delegate before the constructor returns, so the delegate cannot yet reach
    // this month through its owner's pointer.
    buildDays();
}

CalendarMonth::~CalendarMonth() = default;

// A destroyed button gives a null entry instead of being left out, so positions still match
// datesIndex.
QList<Button *> CalendarMonth::buttonsIndex() const
{
    QList<Button *> buttons;
    for (const QPointer<Button> &button : m_buttonsIndex)
        buttons.append(button.data());
    return buttons;
}

void CalendarMonth::buildDays()
{
    m_datesIndex.clear();
    m_buttonsIndex.clear();
    const QDate today = CalendarLogic::dateForToday();
    // Seven columns have eight gaps, counting both edges: at a width of 320 that is (320 - 266) /
    // 8 = 6.75. Rows touch each other without a gap.
    const double gap = (bounds().width() - 7 * kDaySide) / 8;
    int dayOfMonth = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            const QDate date = CalendarLogic::dateForWeekday(column + 1, row, m_shownMonth);
            auto *button = new Button(QRectF(gap * (column + 1) + kDaySide * column, kDaysTop + kDaySide * row, kDaySide, kDaySide));
            button->setTitle(QString::number(date.day()));
            button->titleLabel()->setFont(Font::systemFont(16));
            const bool inMonth = date.month() == m_shownMonth.month() && date.year() == m_shownMonth.year();
            // Days of the neighbouring months are black, except today, which stays white wherever
            // it falls.
            button->setTitleColor(inMonth || date == today ? QColor(Qt::white) : QColor(Qt::black));
            button->setTitleColor(Qt::white, Control::Selected);
            button->setAdjustsImageWhenHighlighted(false);
            button->setShowsTouchWhenHighlighted(true);
            button->setAccessibilityLabel(date.toString(QStringLiteral("yyyy-MM-dd")));
            // The handler holds the logic and the month weakly, so it neither keeps the logic
            // alive nor reaches a destroyed view.
            std::weak_ptr<CalendarLogic> logic = m_calendarLogic;
            QPointer<CalendarMonth> self(this);
            // A month that takes no touches (while it slides) lets no day through either.
            button->addTarget(this, Control::TouchUpInside, [logic, date, self](Control *) {
                const auto shared = logic.lock();
                if (shared && self && self->isUserInteractionEnabled())
                    shared->setReferenceDate(date);
            });
            addSubview(button);
            // Only days of the shown month are styled, and the index advances only for them: if
            // the 1st sits in the third cell, that cell gets index 0.
            if (inMonth && m_delegate)
                m_delegate->styleForButton(button, date, dayOfMonth++);
            button->layoutIfNeeded();
            m_datesIndex.append(date);
            m_buttonsIndex.append(button);
        }
    }
}

// The old selection is cleared first, so an invalid date, or one whose index falls outside the
// grid, leaves nothing selected.
void CalendarMonth::selectButtonForDate(const QDate &date)
{
    if (m_selectedButton >= 0 && m_selectedButton < m_buttonsIndex.size() && m_buttonsIndex.at(m_selectedButton))
        m_buttonsIndex.at(m_selectedButton)->setSelected(false);
    m_selectedButton = -1;
    m_selectedDate = QDate();
    if (!date.isValid())
        return;
    const int index = m_calendarLogic->indexOfCalendarDate(date);
    if (index < 0 || index >= m_buttonsIndex.size() || !m_buttonsIndex.at(index))
        return;
    m_buttonsIndex.at(index)->setSelected(true);
    bringSubviewToFront(m_buttonsIndex.at(index));
    m_selectedButton = index;
    m_selectedDate = date;
}

void CalendarMonth::reloadData()
{
    // The old buttons must leave the view here, because buildDays empties only the lists and would
    // put the new buttons on top of them.
    for (const QPointer<Button> &button : std::as_const(m_buttonsIndex)) {
        if (button)
            button->removeFromSuperviewAndRelease();
    }
    buildDays();
}
