#pragma once

#include "mine/data/CalendarLogic.h"
#include "mine/data/SigninListResInfo.h"
#include "mine/screens/CalendarMonth.h"
#include "platform/controllers/ViewController.h"

#include <QDate>
#include <QPointer>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// Told when the user closed the sign-in calendar, after its view left its superview.
class CalendarViewControllerDelegate
{
public:
    virtual ~CalendarViewControllerDelegate() = default;
    virtual void calendarViewControllerWillDismiss() = 0;
};

// The sign-in calendar, a pop-up over its host: a month grid with the days the user signed in
// on green discs and today in a white ring, arrows that slide to the neighbouring months and
// a close button. Each month's signed days are asked when it comes to rest; an answer for a
// month no longer shown is dropped, and nothing reacts while a slide runs.
class CalendarViewController : public ViewController, public CalendarLogicDelegate, public CalendarMonthDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarViewController)

public:
    static constexpr double kSlideDuration = 0.3;
    static constexpr double kMonthWidth = 320;

    explicit CalendarViewController(QObject *parent = nullptr);
    ~CalendarViewController() override;

    // Not kept: the host outlives the pop-up it holds.
    void setDelegate(CalendarViewControllerDelegate *delegate) { m_delegate = delegate; }
    void setSelectedDate(const QDate &date);
    void loadSiginData();
    void close();

    CalendarLogic *calendarLogic() const { return m_calendarLogic.get(); }
    CalendarMonth *calendarView() const { return m_calendarView; }
    CalendarMonth *calendarViewNew() const { return m_calendarViewNew; }
    QDate selectedDate() const { return m_selectedDate; }
    Button *leftButton() const { return m_leftButton; }
    Button *rightButton() const { return m_rightButton; }
    Button *closeButton() const { return m_closeButton; }
    View *contentView() const { return m_contentView; }
    Label *lblSiginDes() const { return m_lblSiginDes; }
    SigninListResInfo::Ptr siginList() const { return m_siginList; }
    bool isSliding() const { return m_calendarViewNew != nullptr; }

    void calendarLogic(CalendarLogic *logic, const QDate &dateSelected) override;
    void calendarLogicMonthChangeDirection(CalendarLogic *logic, qint64 direction) override;
    void styleForButton(Button *button, const QDate &date, int index) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void finishSlide();

    CalendarViewControllerDelegate *m_delegate = nullptr;
    std::shared_ptr<CalendarLogic> m_calendarLogic;
    QPointer<CalendarMonth> m_calendarView;
    QPointer<CalendarMonth> m_calendarViewNew;
    QDate m_selectedDate;
    QPointer<Button> m_leftButton;
    QPointer<Button> m_rightButton;
    QPointer<Button> m_closeButton;
    QPointer<View> m_contentView;
    QPointer<Label> m_lblSiginDes;
    SigninListResInfo::Ptr m_siginList = SigninListResInfo::create();
    // Moves on with every month asked and every slide, so that a late answer marks nothing.
    quint64 m_monthGeneration = 0;
};
