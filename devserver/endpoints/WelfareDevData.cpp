#include "endpoints/WelfareDevData.h"

#include "DevServer.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonArray>

namespace {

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
                       {QStringLiteral("send_date"), when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("is_take"), taken}};
}

const QStringList &colleagueNames()
{
    static const QStringList names{QStringLiteral("张伟"), QStringLiteral("王静"), QStringLiteral("刘洋"),
                                   QStringLiteral("陈晨"), QStringLiteral("杨帆"), QStringLiteral("赵敏"),
                                   QStringLiteral("黄磊"), QStringLiteral("周婷")};
    return names;
}

const QStringList &departmentNames()
{
    static const QStringList names{QStringLiteral("研发部"), QStringLiteral("市场部"), QStringLiteral("培训中心"),
                                   QStringLiteral("财务部")};
    return names;
}

} // namespace

WelfareDevData::WelfareDevData(const QString &accountBase, const QString &training)
    : m_accountBase(accountBase)
{
    ads.insert(1, QJsonArray{
                      advertisement(1, pictureAddress(QStringLiteral("startup1.png")), 3, training + QStringLiteral("pages/ad.html"), 0, 1),
                      advertisement(2, pictureAddress(QStringLiteral("startup2.png")), 3, QStringLiteral("lumora://lottery?{}"), 0, 1),
                      advertisement(3, pictureAddress(QStringLiteral("startup3.png")), QJsonValue(QJsonValue::Undefined), QString(), 1, 1, 601),
                  });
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
    for (int i = 0; i < kTodayBirthdays; ++i) {
        QJsonObject row = birthdayColleague(i);
        row.insert(QStringLiteral("index"), i + 1);
        m_birthdays.append(row);
        wishCounts.insert(row.value(QStringLiteral("staff_id")).toInteger(), i % 5);
    }
}

QJsonObject WelfareDevData::birthdayColleague(int index) const
{
    return QJsonObject{{QStringLiteral("staff_id"), 7001 + index},
                       {QStringLiteral("staff_name"), colleagueNames().at(index % colleagueNames().size()) + QString::number(index + 1)},
                       {QStringLiteral("dept_name"), departmentNames().at(index % departmentNames().size())},
                       {QStringLiteral("header_url"), index % 3 == 0 ? QString() : pictureAddress(QStringLiteral("avatar.png"))}};
}

QString WelfareDevData::pictureAddress(const QString &name) const
{
    return m_accountBase + QStringLiteral("advertisement/pictures/") + name;
}

QList<QJsonObject> &WelfareDevData::tasksOf(qint64 userId)
{
    auto it = m_tasks.find(userId);
    if (it != m_tasks.end())
        return it.value();
    QList<QJsonObject> tasks;
    if (userId == kLi) {
        tasks = {welfareTask(1, QStringLiteral("signin"), 10, 5, QStringLiteral("每日签到")),
                 welfareTask(2, QStringLiteral("bless"), 5, 0, QStringLiteral("为今天过生日的同事送上祝福")),
                 welfareTask(3, QStringLiteral("rule21"), 0, 3, QStringLiteral("完成一次21次法则练习")),
                 welfareTask(4, QStringLiteral("course-done-1"), 20, 10, QStringLiteral("完成一门课程的学习")),
                 welfareTask(4, QStringLiteral("exam-done-1"), 0, 8, QStringLiteral("通过一场考试")),
                 welfareTask(5, QStringLiteral("unknown"), 1, 1, QStringLiteral("新版本才有的任务"))};
    } else if (userId == kHan) {
        tasks = {welfareTask(1, QStringLiteral("signin"), 10, 5, QStringLiteral("每日签到"))};
    }
    return m_tasks.insert(userId, tasks).value();
}

QList<QJsonObject> &WelfareDevData::untakenOf(qint64 userId)
{
    auto it = m_untaken.find(userId);
    if (it != m_untaken.end())
        return it.value();
    QList<QJsonObject> rewards;
    if (userId != kWang) {
        const QDateTime base(QDate(2016, 3, 8), QTime(9, 30));
        rewards = {rewardRow(userId * 100 + 1, QStringLiteral("优秀学员奖励"), 50, 20, QStringLiteral("人力资源部"), base, false),
                   rewardRow(userId * 100 + 2, QStringLiteral("分享之星"), 0, 8, QStringLiteral("张伟"), base.addDays(1), false),
                   rewardRow(userId * 100 + 3, QStringLiteral("入职周年"), 30, 0, QStringLiteral("王静"), base.addDays(2), false)};
    }
    return m_untaken.insert(userId, rewards).value();
}

QList<QJsonObject> &WelfareDevData::rewardHistoryOf(qint64 userId)
{
    auto it = m_history.find(userId);
    if (it != m_history.end())
        return it.value();
    // The first user has 21 collected rewards, the second exactly 20.
    const int count = userId == kLi ? 21 : userId == kHan ? 20 : 0;
    QList<QJsonObject> history;
    const QDateTime newest(QDate(2016, 2, 28), QTime(18, 5));
    for (int i = 0; i < count; ++i)
        history.append(rewardRow(userId * 1000 + count - i, QStringLiteral("学习奖励%1").arg(count - i), 5 + i, i % 3 * 4,
                                 colleagueNames().at(i % colleagueNames().size()), newest.addDays(-i), true));
    return m_history.insert(userId, history).value();
}

QSet<qint64> &WelfareDevData::wishedBy(qint64 userId)
{
    return m_wished[userId];
}

QList<QJsonObject> WelfareDevData::birthdaysFor(qint64 userId)
{
    if (userId == kWang)
        return {};
    QList<QJsonObject> rows;
    const QSet<qint64> &wished = wishedBy(userId);
    for (QJsonObject row : m_birthdays) {
        const qint64 staff = row.value(QStringLiteral("staff_id")).toInteger();
        row.insert(QStringLiteral("blessing_count"), wishCounts.value(staff));
        row.insert(QStringLiteral("has_blessed"), wished.contains(staff));
        rows.append(row);
    }
    return rows;
}

QJsonObject WelfareDevData::birthdayIndexFor(qint64 userId, qint64 pageCount)
{
    QJsonArray first;
    const QList<QJsonObject> rows = birthdaysFor(userId);
    for (qsizetype i = 0; i < rows.size() && first.size() < pageCount; ++i)
        first.append(rows.at(i));
    return QJsonObject{
        {QStringLiteral("today"), QJsonObject{{QStringLiteral("newDate"), SampleCalendar::today().toString(QStringLiteral("yyyy年M月d日"))},
                                              {QStringLiteral("lunarDate"), SampleCalendar::lunarText(SampleCalendar::today())}}},
        {QStringLiteral("count_down"), QJsonObject{{QStringLiteral("last_count_down"), QStringLiteral("300")},
                                                   {QStringLiteral("next_count_down"), QStringLiteral("65")}}},
        {QStringLiteral("birth_list"), first},
        {QStringLiteral("new_bless"), userId == kLi},
    };
}

QJsonArray WelfareDevData::blessHistoryOf(qint64 userId) const
{
    if (userId == kWang)
        return {};
    const auto birthday = [](const QDate &day, const QString &lunarKey, int count) {
        return QJsonObject{{QStringLiteral("new_date"), day.toString(Qt::ISODate)},
                           {lunarKey, SampleCalendar::lunarText(day)},
                           {QStringLiteral("count"), count}};
    };
    // The older birthday names its lunar date the way the birthday index does.
    return QJsonArray{birthday(QDate(2015, 5, 12), QStringLiteral("lunar_date"), kManySenders),
                      birthday(QDate(2014, 5, 12), QStringLiteral("lunar_date"), kTwentySenders),
                      birthday(QDate(2013, 5, 12), QStringLiteral("lunarDate"), 2)};
}

QList<QJsonObject> WelfareDevData::sendersOn(qint64 userId, const QString &date) const
{
    int count = 0;
    for (const QJsonValue &entry : blessHistoryOf(userId)) {
        if (entry.toObject().value(QStringLiteral("new_date")).toString() == date)
            count = entry.toObject().value(QStringLiteral("count")).toInt();
    }
    QList<QJsonObject> senders;
    // The colleagues of today's birthdays, as that list shows them; the ids are texts here.
    for (int i = 0; i < count; ++i) {
        QJsonObject sender = birthdayColleague(i);
        sender.insert(QStringLiteral("id"), QString::number(9000 + i));
        sender.insert(QStringLiteral("staff_id"), QString::number(7001 + i));
        senders.append(sender);
    }
    return senders;
}

std::shared_ptr<WelfareDevData> WelfareDevData::of(const DevServer &server)
{
    return ServerStores<WelfareDevData>::of(server);
}

std::shared_ptr<WelfareDevData> WelfareDevData::renew(DevServer &server)
{
    auto data = std::make_shared<WelfareDevData>(server.baseUrl(QStringLiteral("account")).toString(),
                                                 server.baseUrl(QStringLiteral("training")).toString());
    ServerStores<WelfareDevData>::set(server, data);
    return data;
}

std::shared_ptr<WelfareDevData> WelfareDevData::ensure(DevServer &server)
{
    const std::shared_ptr<WelfareDevData> data = of(server);
    return data ? data : renew(server);
}
