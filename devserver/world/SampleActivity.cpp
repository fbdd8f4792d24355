#include "world/SampleActivity.h"

#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QStringList>

namespace SampleActivity {

namespace {

bool signsIn(qint64 userId)
{
    // The second tenant's trainer joined only lately and has never signed in.
    return userId == SamplePeople::kLi || userId == SamplePeople::kHan || userId == SamplePeople::kZhaoQiang;
}

// The colleagues and departments who give the user rewards, in turn.
QStringList sendersFor(qint64 userId)
{
    const QString tenant = SamplePeople::tenantOf(userId);
    QStringList senders;
    for (const SampleDepartment &department : SamplePeople::departmentsOf(tenant)) {
        if (department.parent != 0 && !SamplePeople::inDepartment(tenant, department.id).isEmpty())
            senders.append(department.name);
        if (senders.size() == 2)
            break;
    }
    for (const SamplePerson *colleague : SamplePeople::colleaguesOf(userId)) {
        if (colleague->photo == SamplePerson::Photo::Own)
            senders.append(colleague->name);
    }
    return senders;
}

} // namespace

QList<QDate> signInDays(qint64 userId, const QDate &month)
{
    QList<QDate> days;
    if (!signsIn(userId))
        return days;
    const QDate today = SampleCalendar::today();
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        const QDate date(month.year(), month.month(), day);
        if (date >= today)
            break;
        if ((day * 7 + month.month()) % 3 != 0)
            days.append(date);
    }
    return days;
}

QDateTime signInTime(const QDate &day)
{
    return SampleCalendar::on(day, QTime(8, 40 + day.day() % 15));
}

QList<Reward> rewardsTaken(qint64 userId)
{
    // The first user has taken 21 rewards, the second exactly 20: a page of twenty and one
    // more, and a page that is exactly full.
    const int count = userId == SamplePeople::kLi ? 21 : userId == SamplePeople::kHan ? 20 : 0;
    static const QStringList names{QStringLiteral("月度学习之星"), QStringLiteral("课程完成奖励"), QStringLiteral("优秀学员奖励"),
                                   QStringLiteral("考试满分奖励"), QStringLiteral("分享之星"), QStringLiteral("学习打卡奖励"),
                                   QStringLiteral("问答达人奖励")};
    const QStringList senders = sendersFor(userId);
    QList<Reward> rewards;
    // Newest two days ago, then one a week: older rewards are in the ledgers' opening balances.
    for (int i = 0; i < count; ++i) {
        const int number = count - i;
        rewards.append(Reward{userId * 1000 + number, names.at(i % names.size()), 5 + i % 3 * 5, i % 3 * 4,
                              senders.at(i % senders.size()),
                              SampleCalendar::at(-2 - 7 * i, QTime(18, 5))});
    }
    return rewards;
}

QList<Reward> rewardsWaiting(qint64 userId)
{
    if (!signsIn(userId))
        return {};
    const QStringList senders = sendersFor(userId);
    return {Reward{userId * 100 + 1, QStringLiteral("优秀学员奖励"), 50, 20, senders.value(0), SampleCalendar::ago(5 * 3600)},
            Reward{userId * 100 + 2, QStringLiteral("分享之星"), 0, 8, senders.value(2, senders.value(0)), SampleCalendar::ago(26 * 3600)},
            Reward{userId * 100 + 3, QStringLiteral("入职周年"), 30, 0, senders.value(3, senders.value(0)), SampleCalendar::ago(50 * 3600)}};
}

} // namespace SampleActivity
