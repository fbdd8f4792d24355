/*
 * Keeps the sample data behind the welfare pages: advertisements, tasks, rewards and birthday
 * wishes. Tasks, rewards and wish counts are seeded on first access and then stay in hashes; the
 * accessors return references, so a change made by one request is seen by later ones. The birthday
 * lists and the history of received wishes are instead put together on each call from SamplePeople
 * and SampleCalendar. The store itself lives in ServerStores per server: `ensure` creates it when
 * there is none, and `renew` starts over with fresh data.
 */
#include "endpoints/WelfareDevData.h"

#include "DevServer.h"
#include "endpoints/ServerStores.h"
#include "world/SampleActivity.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDate>
#include <QJsonArray>

namespace {

// Passing Undefined for duration or linkSwitch, or 0 for courseId, leaves that key out of the
// advertisement, which differs from sending 0: a linkSwitch of 0 is still sent. The order is the
// last digit of the id, so 13 comes third in its group.
QJsonObject advertisement(qint64 id, const QString &picture, const QJsonValue &duration, const QString &link,
                          qint64 linkType, const QJsonValue &linkSwitch, qint64 courseId = 0)
{
    QJsonObject ad{{QStringLiteral("id"), id},
                   {QStringLiteral("image_url"), picture},
                   {QStringLiteral("link_url"), link},
                   {QStringLiteral("order"), id % 10},
                   {QStringLiteral("link_type"), linkType}};
    if (!duration.isUndefined())
        ad.insert(QStringLiteral("duration"), duration);
    if (!linkSwitch.isUndefined())
        ad.insert(QStringLiteral("link_switch"), linkSwitch);
    if (courseId)
        ad.insert(QStringLiteral("link_course_id"), courseId);
    return ad;
}

// Tasks may share an action, as the two with action 4 do, and then differ by param. The credit is
// the same 0.5 for each task.
QJsonObject welfareTask(qint64 action, const QString &param, qint64 exp, qint64 gold, const QString &name)
{
    return QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("param"), param},
                       {QStringLiteral("exp"), exp},       {QStringLiteral("gold"), gold},
                       {QStringLiteral("credit"), 0.5},    {QStringLiteral("task_name"), name}};
}

QJsonObject rewardRow(qint64 id, const QString &name, qint64 exp, qint64 gold, const QString &sender,
                      const QDateTime &when, bool taken)
{
    return QJsonObject{{QStringLiteral("untake_id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("exp"), exp},
                       {QStringLiteral("gold"), gold},
                       {QStringLiteral("credit"), 0},
                       {QStringLiteral("send_staff_name"), sender},
                       {QStringLiteral("send_date"), SampleCalendar::text(when)},
                       {QStringLiteral("is_take"), taken}};
}

// Whether a reward is taken is not read from the reward itself; the caller decides it by the list
// it is filling.
QJsonObject rewardRowOf(const SampleActivity::Reward &reward, bool taken)
{
    return rewardRow(reward.id, reward.name, reward.exp, reward.gold, reward.sender, reward.sent, taken);
}

// A colleague as the birthday lists show them.
QJsonObject birthdayPerson(const SamplePerson &person)
{
    // Two ids are in play: the lists identify a colleague by staffId, while the photo address is
    // made from the user id.
    return QJsonObject{{QStringLiteral("staff_id"), person.staffId},
                       {QStringLiteral("staff_name"), person.name},
                       {QStringLiteral("dept_name"), person.department},
                       {QStringLiteral("header_url"), SamplePeople::photoAddress(person.id)}};
}

} // namespace

// Both base addresses are joined to paths by plain concatenation, so they must end in a slash.
// m_accountBase has to be set before the body runs because pictureAddress reads it.
WelfareDevData::WelfareDevData(const QString &accountBase, const QString &training)
    : m_accountBase(accountBase)
{
    // The third advertisement has no duration and no link address; it points to course 601 with
    // link type 1 instead.
    ads.insert(1, QJsonArray{
                      advertisement(1, pictureAddress(QStringLiteral("startup1.png")), 3, training + QStringLiteral("pages/ad.html"), 0, 1),
                      advertisement(2, pictureAddress(QStringLiteral("startup2.png")), 3, QStringLiteral("lumora://lottery?{}"), 0, 1),
                      advertisement(3, pictureAddress(QStringLiteral("startup3.png")), QJsonValue(QJsonValue::Undefined), QString(), 1, 1, 601),
                  });
    // The banners cover the variants a client has to cope with: link_switch 0, 1, 2 and missing, a
    // missing duration, a course instead of a link, and app links in two schemes, one with its
    // target in capitals.
    ads.insert(3, QJsonArray{
                      advertisement(11, pictureAddress(QStringLiteral("banner1.png")), 4, training + QStringLiteral("pages/ad.html"), 0, 1),
                      advertisement(12, pictureAddress(QStringLiteral("banner2.png")), 4, QStringLiteral("hrapp://LOTTERY?{}"), 0, 1),
                      advertisement(13, pictureAddress(QStringLiteral("banner3.png")), 4,
                                    QStringLiteral("lumora://training?{\"id\":301,\"name\":\"新员工入职培训\"}"), 0, 1),
                      advertisement(14, pictureAddress(QStringLiteral("banner4.png")), 4, QString(), 1, 1, 601),
                      advertisement(15, pictureAddress(QStringLiteral("banner5.png")), 4, training + QStringLiteral("pages/ad.html"), 0, 0),
                      advertisement(16, pictureAddress(QStringLiteral("banner6.png")), QJsonValue(QJsonValue::Undefined),
                                    training + QStringLiteral("pages/ad.html"), 0, 2),
                      advertisement(17, pictureAddress(QStringLiteral("banner1.png")), 4, training + QStringLiteral("pages/ad.html"), 0,
                                    QJsonValue(QJsonValue::Undefined)),
                  });
    welfareIndex = QJsonObject{
        {QStringLiteral("special_tasks"), QJsonArray{}},
        {QStringLiteral("new_welfare"), true},
        {QStringLiteral("new_bless"), true},
        {QStringLiteral("everyday_tasks"),
         QJsonArray{QJsonObject{{QStringLiteral("reward"), QJsonObject{{QStringLiteral("exp"), 10}, {QStringLiteral("gold"), 5}, {QStringLiteral("credit"), 0}}},
                                {QStringLiteral("actual_num"), 0},
                                {QStringLiteral("title"), QStringLiteral("每日签到")},
                                {QStringLiteral("detail"), QStringLiteral("每天签到一次")},
                                {QStringLiteral("trigger_num"), 1}}}},
    };
}

// The wishes a colleague has received today, by staff id and not user id. The first access seeds
// staffId % 5, so 1003 starts at 3 and 1005 at 0. The reference lets the caller raise the count in
// place; do not keep it across a call for another colleague, which may insert.
qint64 &WelfareDevData::wishCountOf(qint64 staffId)
{
    if (!m_wishCounts.contains(staffId))
        m_wishCounts.insert(staffId, staffId % 5);
    return m_wishCounts[staffId];
}

QString WelfareDevData::pictureAddress(const QString &name) const
{
    return m_accountBase + QStringLiteral("advertisement/pictures/") + name;
}

QList<QJsonObject> &WelfareDevData::tasksOf(qint64 userId)
{
    // Looks for the entry and not for a non-empty list, so a user whose tasks have all been
    // removed is not given them again.
    auto it = m_tasks.find(userId);
    if (it != m_tasks.end())
        return it.value();
    QList<QJsonObject> tasks;
    if (userId == kLi) {
        // The last task has an action and param made to look unknown to the client, and two tasks
        // reward only one of gold or experience.
        tasks = {welfareTask(1, QStringLiteral("signin"), 10, 5, QStringLiteral("每日签到")),
                 welfareTask(2, QStringLiteral("bless"), 5, 0, QStringLiteral("为今天过生日的同事送上祝福")),
                 welfareTask(3, QStringLiteral("rule21"), 10, 5, QStringLiteral("完成一次21次法则练习")),
                 welfareTask(4, QStringLiteral("course-done-1"), 20, 10, QStringLiteral("完成一门课程的学习")),
                 welfareTask(4, QStringLiteral("exam-done-1"), 0, 8, QStringLiteral("通过一场考试")),
                 welfareTask(5, QStringLiteral("unknown"), 1, 1, QStringLiteral("新版本才有的任务"))};
    } else if (userId == SamplePeople::kHan) {
        tasks = {welfareTask(1, QStringLiteral("signin"), 10, 5, QStringLiteral("每日签到"))};
    }
    // Users without sample tasks get an empty list stored as well. The returned reference is to
    // the stored copy, not to the local list.
    return m_tasks.insert(userId, tasks).value();
}

// The rewards still waiting for a user, seeded once from SampleActivity. This list and
// rewardHistoryOf do not watch each other: code that lets a user take a reward must remove the row
// here and add it there.
QList<QJsonObject> &WelfareDevData::untakenOf(qint64 userId)
{
    auto it = m_untaken.find(userId);
    if (it != m_untaken.end())
        return it.value();
    QList<QJsonObject> rewards;
    for (const SampleActivity::Reward &reward : SampleActivity::rewardsWaiting(userId))
        rewards.append(rewardRowOf(reward, false));
    return m_untaken.insert(userId, rewards).value();
}

QList<QJsonObject> &WelfareDevData::rewardHistoryOf(qint64 userId)
{
    auto it = m_history.find(userId);
    if (it != m_history.end())
        return it.value();
    QList<QJsonObject> history;
    for (const SampleActivity::Reward &reward : SampleActivity::rewardsTaken(userId))
        history.append(rewardRowOf(reward, true));
    return m_history.insert(userId, history).value();
}

// The staff ids of the colleagues this user has wished a happy birthday. The index operator adds
// an empty set for a new user, so even reading can change the store.
QSet<qint64> &WelfareDevData::wishedBy(qint64 userId)
{
    return m_wished[userId];
}

QList<QJsonObject> WelfareDevData::birthdaysFor(qint64 userId)
{
    QList<QJsonObject> rows;
    // The reference stays valid through the loop, since wishCountOf inserts into m_wishCounts and
    // not into m_wished.
    const QSet<qint64> &wished = wishedBy(userId);
    for (const SamplePerson *person : SamplePeople::bornOn(SamplePeople::tenantOf(userId), SampleCalendar::today())) {
        // Users do not see their own birthday among those they can send wishes to.
        if (person->id == userId)
            continue;
        QJsonObject row = birthdayPerson(*person);
        // Counted from the rows already added, so the numbering starts at 1 and has no gap where
        // the user was skipped.
        row.insert(QStringLiteral("index"), rows.size() + 1);
        row.insert(QStringLiteral("blessing_count"), wishCountOf(person->staffId));
        row.insert(QStringLiteral("has_blessed"), wished.contains(person->staffId));
        rows.append(row);
    }
    return rows;
}

QJsonObject WelfareDevData::birthdayIndexFor(qint64 userId, qint64 pageCount)
{
    QJsonArray first;
    const QList<QJsonObject> rows = birthdaysFor(userId);
    // Sends at most pageCount birthdays; a pageCount of 0 or less gives an empty list.
    for (qsizetype i = 0; i < rows.size() && first.size() < pageCount; ++i)
        first.append(rows.at(i));
    // The countdowns are fixed texts that do not follow the calendar, and new_bless is true for
    // just one sample user.
    return QJsonObject{
        {QStringLiteral("today"), QJsonObject{{QStringLiteral("newDate"), SampleCalendar::today().toString(QStringLiteral("yyyy年M月d日"))},
                                              {QStringLiteral("lunarDate"), SampleCalendar::lunarText(SampleCalendar::today())}}},
        {QStringLiteral("count_down"), QJsonObject{{QStringLiteral("last_count_down"), QStringLiteral("300")},
                                                   {QStringLiteral("next_count_down"), QStringLiteral("65")}}},
        {QStringLiteral("birth_list"), first},
        {QStringLiteral("new_bless"), userId == kLi},
    };
}

// The wishes received at past birthdays, one number per birthday. The length matters as well:
// blessHistoryOf asks for that many birthdays and pairs them with these counts by position.
QList<int> WelfareDevData::wishesReceived(qint64 userId)
{
    // More than a page of wishes, exactly a page, and a few; none for the trainer who joined
    // the second tenant only lately.
    switch (userId) {
    case 10001: return {23, 20, 2};
    case 10002: return {5, 3};
    case 20002: return {12, 8, 2};
    default: return {};
    }
}

QJsonArray WelfareDevData::blessHistoryOf(qint64 userId) const
{
    const SamplePerson *person = SamplePeople::byId(userId);
    const QList<int> counts = wishesReceived(userId);
    if (!person || counts.isEmpty())
        return {};
    const QList<QDate> days = SamplePeople::birthdaysBefore(*person, SampleCalendar::today(), int(counts.size()));
    QJsonArray history;
    // Runs over the days and not the counts, so fewer birthdays than counts shortens the history.
    // For 10001, with three birthdays, the last row (count 2) uses lunarDate; 10002 has only two,
    // so both rows use lunar_date.
    for (qsizetype i = 0; i < days.size(); ++i) {
        // The oldest birthday names its lunar date the way the birthday index does.
        const QString lunarKey = i == days.size() - 1 && days.size() > 2 ? QStringLiteral("lunarDate") : QStringLiteral("lunar_date");
        // The ISO text written here is what sendersOn compares with, so the date format must stay
        // the same in both places.
        history.append(QJsonObject{{QStringLiteral("new_date"), days.at(i).toString(Qt::ISODate)},
                                   {lunarKey, SampleCalendar::lunarText(days.at(i))},
                                   {QStringLiteral("count"), counts.at(i)}});
    }
    return history;
}

// The colleagues who sent wishes on one past birthday. The date must equal a new_date of the
// history as text; any other date leaves count at 0 and gives an empty list.
QList<QJsonObject> WelfareDevData::sendersOn(qint64 userId, const QString &date) const
{
    int count = 0;
    for (const QJsonValue &entry : blessHistoryOf(userId)) {
        if (entry.toObject().value(QStringLiteral("new_date")).toString() == date)
            count = entry.toObject().value(QStringLiteral("count")).toInt();
    }
    QList<QJsonObject> senders;
    // The colleagues who wished, as the other lists show them; the ids are texts here.
    const QList<const SamplePerson *> colleagues = SamplePeople::colleaguesOf(userId);
    // Stops at the number of colleagues, so the list can be shorter than the count in the history:
    // 23 wishes among 15 colleagues give 15 senders. Each date starts again from the first
    // colleague.
    for (int i = 0; i < count && i < colleagues.size(); ++i) {
        QJsonObject sender = birthdayPerson(*colleagues.at(i));
        // The id comes from the position, so the first sender is "9000" whatever the date. It
        // identifies a row within one list only.
        sender.insert(QStringLiteral("id"), QString::number(9000 + i));
        // Replaces the numeric staff_id that birthdayPerson set.
        sender.insert(QStringLiteral("staff_id"), QString::number(colleagues.at(i)->staffId));
        senders.append(sender);
    }
    return senders;
}

std::shared_ptr<WelfareDevData> WelfareDevData::of(const DevServer &server)
{
    return ServerStores<WelfareDevData>::of(server);
}

// Puts a newly seeded store in place of the current one, dropping tasks, rewards and wishes as
// changed so far. Code that still holds the earlier pointer goes on seeing the earlier data.
std::shared_ptr<WelfareDevData> WelfareDevData::renew(DevServer &server)
{
    auto data = std::make_shared<WelfareDevData>(server.baseUrl(QStringLiteral("account")).toString(),
                                                 server.baseUrl(QStringLiteral("training")).toString());
    ServerStores<WelfareDevData>::set(server, data);
    return data;
}

// Creates the store only when there is none, so calling it again keeps what users have done. Use
// `renew` to reset.
std::shared_ptr<WelfareDevData> WelfareDevData::ensure(DevServer &server)
{
    const std::shared_ptr<WelfareDevData> data = of(server);
    return data ? data : renew(server);
}
