/*
 * Prepares the starting data behind the personal pages: profiles of colleagues who cannot sign in
 * here, and a feedback history for three users. The constructor fills both, with fillFeedback
 * making the rows through feedbackRow. Callers reach the data through of, which hands out shared
 * ownership.
 */
#include "endpoints/PersonalDevData.h"

#include "endpoints/PersonProfile.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace {

} // namespace

PersonalDevData::PersonalDevData(const QList<qint64> &users)
{
    // Every colleague of the world who does not sign in here, as the detail answers them.
    for (const SamplePerson &person : SamplePeople::all()) {
        if (!users.contains(person.id))
            colleagues.insert(person.id, PersonProfile::of(person));
    }
    // Ids count down from the second argument, so the first user gets 1023 to 1001 and the three
    // ranges do not overlap.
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
    // The three reply fields are present together or not at all; an empty reply means nobody has
    // answered yet.
    if (!reply.isEmpty()) {
        row.insert(QStringLiteral("user_feedback_reply"), reply);
        row.insert(QStringLiteral("user_feedback_reply_man"), QStringLiteral("客服小李"));
        QDateTime sent = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Parsing yields the machine's local time. Setting the zone keeps the clock reading and
        // moves it to the sample calendar's zone, so the result does not depend on where the
        // server runs.
        sent.setTimeZone(SampleCalendar::zone());
        row.insert(QStringLiteral("user_feedback_reply_time"), SampleCalendar::text(sent.addSecs(3 * 3600)));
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
    QList<QJsonObject> rows;
    for (int i = 0; i < count; ++i) {
        // Ids fall as the dates go back, so the rows are listed newest first.
        const qint64 id = firstId - i;
        // Yesterday's, then one a day before: each reply came three hours after its feedback.
        const QString time = SampleCalendar::text(-1 - i, QTime(9, 30));
        // Handled rows and open ones, each with and without a reply.
        const bool handled = i % 4 == 1 || i % 4 == 3;
        // The pattern repeats every four rows: open without a reply, handled with one, open with
        // one, handled with one. The four texts cycle in step, so each text keeps its state.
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
