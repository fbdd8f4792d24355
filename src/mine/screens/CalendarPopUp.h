#pragma once

#include "mine/screens/CalendarViewController.h"
#include "platform/ui/ImageView.h"

#include <QPointer>

#include <memory>

class ViewController;

// The sign-in calendar popped up by a hub: a blurred picture of the hub's stack behind it, the
// calendar over the whole tab container. Both go when the calendar closes.
class CalendarPopUp final : public CalendarViewControllerDelegate
{
public:
    static constexpr double kBackdropBlur = 0.2;

    CalendarPopUp() = default;
    ~CalendarPopUp() override;
    CalendarPopUp(const CalendarPopUp &) = delete;
    CalendarPopUp &operator=(const CalendarPopUp &) = delete;

    void show(ViewController *host);
    void calendarViewControllerWillDismiss() override;

    ImageView *blurlImageView() const { return m_blurlImageView; }
    CalendarViewController *calendarVC() const { return m_calendarVC.get(); }

private:
    QPointer<ImageView> m_blurlImageView;
    std::unique_ptr<CalendarViewController> m_calendarVC;
};
