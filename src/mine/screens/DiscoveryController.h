#pragma once

#include "mine/screens/CalendarPopUp.h"
#include "mine/screens/MenuTableController.h"

#include <QString>

// The identifiers of the discovery hub's rows; each row carries its own as its reuse identifier.
inline const QString DiscoveryModelColleague = QStringLiteral("DiscoveryModelColleague");
inline const QString DiscoveryModelBooks = QStringLiteral("DiscoveryModelBooks");
inline const QString DiscoveryModel21Learn = QStringLiteral("DiscoveryModel21Learn");
inline const QString DiscoveryModelFullwork = QStringLiteral("DiscoveryModelFullwork");
inline const QString DiscoveryModelBirthday = QStringLiteral("DiscoveryModelBirthday");
inline const QString DiscoveryModelDraw = QStringLiteral("DiscoveryModelDraw");
inline const QString DiscoveryModelMall = QStringLiteral("DiscoveryModelMall");

// "发现": fixed rows to the colleague microblog, the book recommendations, the 21-times rule,
// the sign-in calendar (popped up over the blurred screen), the birthday wishes, the lottery
// and the coin store. It sends no request of its own.
class DiscoveryController : public MenuTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DiscoveryController)

public:
    explicit DiscoveryController(QObject *parent = nullptr);
    ~DiscoveryController() override;

    static DiscoveryController *loadFromSB();

    void actionShowCalendar();

    ImageView *blurlImageView() const { return m_calendar.blurlImageView(); }
    CalendarViewController *calendarVC() const { return m_calendar.calendarVC(); }

protected:
    void viewDidLoad() override;

private:
    CalendarPopUp m_calendar;
};
