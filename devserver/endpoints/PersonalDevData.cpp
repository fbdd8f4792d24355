#include "endpoints/PersonalDevData.h"

#include "endpoints/ServerStores.h"
#include "world/SamplePeople.h"

#include <QDateTime>
#include <QStringList>

namespace {

// A colleague's profile as the detail answers it; without birthday or photo when they have
// none.
QJsonObject colleagueProfile(qint64 userId, const QString &birthday, int sex)
{
    const SamplePerson &person = *SamplePeople::byId(userId);
    QJsonObject profile{
        {QStringLiteral("account_code"), QStringLiteral("A%1").arg(userId)},
        {QStringLiteral("user_id"), userId},
        {QStringLiteral("staff_id"), userId + 5000},
        {QStringLiteral("person_name"), person.name},
        {QStringLiteral("dept_name"), person.department},
        {QStringLiteral("post_name"), person.post},
        {QStringLiteral("position_name"), QStringLiteral("职员")},
        {QStringLiteral("sex"), QString::number(sex)},
        {QStringLiteral("level_name"), person.levelName},
        {QStringLiteral("gold"), 12},
        {QStringLiteral("personal_signature"), person.signature},
    };
    if (!birthday.isEmpty())
        profile.insert(QStringLiteral("birthday"), birthday);
    if (const QString photo = SamplePeople::photoAddress(userId); !photo.isEmpty())
        profile.insert(QStringLiteral("header_url"), photo);
    return profile;
}

QJsonObject homePageCountsOf(int answers, int liked, int questions, int focus)
{
    return QJsonObject{{QStringLiteral("answer_count"), answers},
                       {QStringLiteral("liked_count"), liked},
                       {QStringLiteral("my_question_count"), questions},
                       {QStringLiteral("my_answer_count"), answers},
                       {QStringLiteral("my_focus_count"), focus}};
}

} // namespace

PersonalDevData::PersonalDevData()
{
    colleagues.insert(kZhang, colleagueProfile(kZhang, QStringLiteral("1988-11-02"), 1));
    colleagues.insert(kZhao, colleagueProfile(kZhao, QString(), 0));
    homePageCounts.insert(10001, homePageCountsOf(12, 30, 5, 7));
    homePageCounts.insert(10002, homePageCountsOf(3, 8, 9, 2));
    homePageCounts.insert(20001, homePageCountsOf(0, 0, 1, 0));
    homePageCounts.insert(kZhang, homePageCountsOf(1, 2, 0, 4));
    // The second colleague's page leaves its counts out.
    fillFeedback(10001, 1023, 23);
    fillFeedback(10002, 2023, 23);
    fillFeedback(20001, 3023, 23);
}

QJsonObject PersonalDevData::feedbackRow(qint64 id, const QString &content, const QString &state, const QString &time,
                                         const QString &reply)
{
    QJsonObject row{{QStringLiteral("user_feedback_id"), id},
                    {QStringLiteral("user_feedback_content"), content},
                    {QStringLiteral("user_feedback_state"), state},
                    {QStringLiteral("user_feedback_time"), time}};
    if (!reply.isEmpty()) {
        row.insert(QStringLiteral("user_feedback_reply"), reply);
        row.insert(QStringLiteral("user_feedback_reply_man"), QStringLiteral("客服小李"));
        const QDateTime sent = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        row.insert(QStringLiteral("user_feedback_reply_time"),
                   sent.addSecs(3 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    return row;
}

void PersonalDevData::fillFeedback(qint64 userId, qint64 firstId, int count)
{
    static const QStringList texts{
        QStringLiteral("课程视频在切换章节时偶尔会卡住，希望能优化一下。"),
        QStringLiteral("建议在考试中心增加错题回顾的功能，方便复习。"),
        QStringLiteral("请问培训班报名截止后还能补报吗？"),
        QStringLiteral("首页的学习安排很实用，谢谢！希望能按截止时间排序，并在快到期时提醒。这样不容易错过重要的课程和考试。"),
    };
    const QDateTime newest(QDate(2016, 3, 18), QTime(9, 30, 0));
    QList<QJsonObject> rows;
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId - i;
        const QString time = newest.addDays(-i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Handled rows and open ones, each with and without a reply.
        const bool handled = i % 4 == 1 || i % 4 == 3;
        const bool replied = i % 4 != 0;
        rows.append(feedbackRow(id, texts.at(i % texts.size()), handled ? QStringLiteral("1") : QStringLiteral("0"),
                                time, replied ? QStringLiteral("感谢您的反馈，我们已记录并会尽快处理。") : QString()));
    }
    feedback.insert(userId, rows);
}

const QStringList &PersonalDevData::feedbackKinds()
{
    static const QStringList kinds{QStringLiteral("functionOrIssue"), QStringLiteral("optimizationOrSuggestions"),
                                   QStringLiteral("consultingOrComplaints"), QStringLiteral("other")};
    return kinds;
}

std::shared_ptr<PersonalDevData> PersonalDevData::of(const DevServer &server)
{
    return ServerStores<PersonalDevData>::of(server);
}
