/*
 * Checks the dates in the sample answers against the current day and against each other. The
 * helpers at the top turn answer text into times in the tenant's zone and fetch classes, class
 * details and sign-in slots; the tests compare what they return. Times written during a test are
 * held between two moments taken just before and just after the request. Some tests change the
 * server's data by signing in, posting an evaluation or adding a comment, and they read the data
 * again afterwards. The last test compares lunar dates with fixed known days and with the app's
 * own LunarCalendar.
 */
#include "SampleWorldFixture.h"

#include "report/data/LunarCalendar.h"
#include "world/SampleCalendar.h"

#include <QDate>
#include <QJsonDocument>
#include <QTimeZone>

// The sample world's calendar: the dates the answers carry follow the day the back end runs,
// the times it writes are the tenant's (UTC+8) whatever zone the machine is set to, and what
// one answer says of a date the next confirms. Every check reads "today" from the tenant's
// clock at the time it asks, so the tests hold on any day, in any zone.
namespace {

// Reads a time in whichever of the four layouts an answer uses. fromString has to match the whole
// text, so "2025-01-29 08:30" fails the first pattern and is taken by the second, and a bare date
// becomes midnight.
QDateTime tenantTime(const QString &text)
{
    for (const QString &pattern : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
                                   QStringLiteral("yyyy/MM/dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        QDateTime time = QDateTime::fromString(text.trimmed(), pattern);
        if (time.isValid()) {
            // Sets the zone without moving the clock reading: 08:30 stays 08:30, which at UTC+8 is
            // 00:30 UTC. Converting with toTimeZone instead would shift it by the machine's own
            // offset.
            time.setTimeZone(SampleCalendar::zone());
            return time;
        }
    }
    // Empty or unknown text gives an invalid time, and its date() is invalid too.
    return {};
}

// Takes the day from UTC plus a fixed 28800 seconds, not from the machine's local date. At 17:00
// UTC on 31 January the tenant already has 1 February.
QDate tenantToday()
{
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(8 * 3600)).date();
}

// Names a class and one of its fields for failure messages, such as "307 begin_time=2025-01-29
// 08:30".
QString calendarText(const QJsonObject &row, const QString &key)
{
    return QStringLiteral("%1 %2=%3").arg(row.value(QStringLiteral("training_id")).toInteger()).arg(key, row.value(key).toString());
}

// The first sample user's own training classes, every page.
QList<QJsonObject> ownClasses(const DevClient &client)
{
    QList<QJsonObject> rows;
    // The cap of five pages, or 100 rows at 20 a page, ends the loop even if the server never
    // sends an empty page.
    for (int page = 1; page <= 5; ++page) {
        const QJsonArray list = objectOf(client.get(QStringLiteral("training"),
                                                    QStringLiteral("trainingClass/list?type=0&page=%1&page_count=20").arg(page)))
                                    .value(QStringLiteral("training_list"))
                                    .toArray();
        for (const QJsonValue &row : list)
            rows.append(row.toObject());
        // Only an empty page ends the list, so a page with fewer than 20 rows costs one more
        // request but loses nothing.
        if (list.isEmpty())
            break;
    }
    return rows;
}

// Asks the server anew on each call, so a detail read after signing in shows the new slot states.
QJsonObject classDetail(const DevClient &client, qint64 id)
{
    return objectOf(client.get(QStringLiteral("training"), QStringLiteral("trainingClass/detail?training_id=%1").arg(id)));
}

// Slot window → state, as the class page offers them and as the sign-in record lists them.
QHash<QString, qint64> slotsOnThePage(const QJsonObject &detail)
{
    // Keyed by the text of the opening time, the one value read from both page and record. Two
    // slots that open at the same time would share a key, and the later one would replace the
    // earlier.
    QHash<QString, qint64> windows;
    for (const QJsonValue &value : detail.value(QStringLiteral("signings")).toArray()) {
        const QJsonObject slot = value.toObject();
        windows.insert(slot.value(QStringLiteral("begin_sign_time")).toString(), slot.value(QStringLiteral("sign_state")).toInteger());
    }
    return windows;
}

// Builds the same map as slotsOnThePage from the record, where the state is called signing_status
// instead of sign_state, so that the two can be compared key by key.
QHash<QString, qint64> slotsInTheRecord(const DevClient &client, qint64 id)
{
    QHash<QString, qint64> windows;
    for (const QJsonValue &value :
         arrayOf(client.get(QStringLiteral("training"), QStringLiteral("trainingClass/sign/list?training_id=%1").arg(id)))) {
        const QJsonObject slot = value.toObject();
        windows.insert(slot.value(QStringLiteral("begin_sign_time")).toString(), slot.value(QStringLiteral("signing_status")).toInteger());
    }
    return windows;
}

// Every slot the record lists reads there as it reads on the class page, and no slot the
// record calls absent (any state but 1) is offered on the page for signing in (state 0).
void expectPageAndRecordAgree(const DevClient &client, qint64 id, const char *when)
{
    const QJsonObject detail = classDetail(client, id);
    const QHash<QString, qint64> page = slotsOnThePage(detail);
    const QHash<QString, qint64> record = slotsInTheRecord(client, id);
    // Taken after both answers, so a slot may have closed between the page being written and this
    // moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        // Has to come before the comparison: value() returns 0 for a missing key, which would read
        // as a slot still offered. The check runs from record to page only, so the page may hold
        // slots the record does not list yet.
        ASSERT_TRUE(page.contains(it.key())) << id << " " << when << ": the record lists a slot the page lacks";
        EXPECT_EQ(page.value(it.key()), it.value())
            << id << " " << when << ": slot " << it.key().toStdString() << " reads "
            << (it.value() == 1 ? "已签到" : "缺勤") << " in the record, state " << page.value(it.key()) << " on the page";
    }
    for (const QJsonValue &value : detail.value(QStringLiteral("signings")).toArray()) {
        const QJsonObject slot = value.toObject();
        if (slot.value(QStringLiteral("sign_state")).toInteger() != 0)
            continue;
        // Offered for signing in: its window has not closed.
        EXPECT_GE(tenantTime(slot.value(QStringLiteral("end_sign_time")).toString()), now.addSecs(-60))
            << id << " " << when << ": 签到 offered for a slot that closed at "
            << slot.value(QStringLiteral("end_sign_time")).toString().toStdString();
    }
}

} // namespace

// Takes each class in turn and holds its list dates against its state, then its detail page
// against the list, then the home tab's entries against both name and dates in the list.
TEST_F(SampleWorld, TrainingClassesAreDatedAsTheirStateSays)
{
    const DevClient client = li();
    const QList<QJsonObject> classes = ownClasses(client);
    ASSERT_GE(classes.size(), 18);
    // One value of today serves every comparison below. They are made by date, so the hour a class
    // starts plays no part.
    const QDate today = tenantToday();
    for (const QJsonObject &row : classes) {
        const qint64 status = row.value(QStringLiteral("training_status")).toInteger();
        const QDate begins = tenantTime(row.value(QStringLiteral("begin_time")).toString()).date();
        const QDate ends = tenantTime(row.value(QStringLiteral("end_time")).toString()).date();
        // An invalid date sorts before every valid one, so without this stop an unreadable
        // begin_time would pass the "not after" checks.
        ASSERT_TRUE(begins.isValid() && ends.isValid()) << calendarText(row, QStringLiteral("begin_time")).toStdString();
        EXPECT_LE(begins, ends) << calendarText(row, QStringLiteral("begin_time")).toStdString();
        // The list says "培训还未开始" for these states: the training is still to come.
        if (status >= 1 && status <= 4) {
            // Strictly later: a class that begins today may not be in states 1 to 4, but it may be
            // in state 5, whose bounds include today at both ends.
            EXPECT_GT(begins, today) << "not started, yet " << calendarText(row, QStringLiteral("begin_time")).toStdString();
        }
        if (status == 5) {
            EXPECT_LE(begins, today) << "in training, yet " << calendarText(row, QStringLiteral("begin_time")).toStdString();
            EXPECT_GE(ends, today) << "in training, yet " << calendarText(row, QStringLiteral("end_time")).toStdString();
        }
        if (status == 6) {
            // A class whose last day is today has not ended yet, so state 6 needs an end of
            // yesterday or earlier.
            EXPECT_LT(ends, today) << "ended, yet " << calendarText(row, QStringLiteral("end_time")).toStdString();
        }
        EXPECT_LE(tenantTime(row.value(QStringLiteral("apply_publish_time")).toString()).date(), today)
            << "published after today: " << calendarText(row, QStringLiteral("apply_publish_time")).toStdString();

        // The class page tells the same dates, and a sign-up window that fits the state.
        const QJsonObject detail = classDetail(client, row.value(QStringLiteral("training_id")).toInteger());
        // List and detail name the same dates differently, begin_time against begin_training_time,
        // so both are parsed and compared as dates and the text layouts may differ.
        EXPECT_EQ(tenantTime(detail.value(QStringLiteral("begin_training_time")).toString()).date(), begins)
            << calendarText(detail, QStringLiteral("begin_training_time")).toStdString();
        EXPECT_EQ(tenantTime(detail.value(QStringLiteral("end_training_time")).toString()).date(), ends)
            << calendarText(detail, QStringLiteral("end_training_time")).toStdString();
        const QDate applyOpens = tenantTime(detail.value(QStringLiteral("begin_apply_time")).toString()).date();
        const QDate applyCloses = tenantTime(detail.value(QStringLiteral("end_apply_time")).toString()).date();
        EXPECT_LE(applyOpens, applyCloses) << calendarText(detail, QStringLiteral("end_apply_time")).toStdString();
        // Together with the line above this gives the order opens, closes, begins; sign-up may
        // still close on the day the class begins.
        EXPECT_LE(applyCloses, begins) << calendarText(detail, QStringLiteral("end_apply_time")).toStdString();
        if (status == 1) {
            EXPECT_GT(applyOpens, today) << "sign-up not open, yet " << calendarText(detail, QStringLiteral("begin_apply_time")).toStdString();
        }
        if (status == 2) {
            // Both ends count as open, so a window that opens and closes today fits state 2.
            EXPECT_LE(applyOpens, today) << "sign-up open, yet " << calendarText(detail, QStringLiteral("begin_apply_time")).toStdString();
            EXPECT_GE(applyCloses, today) << "sign-up open, yet " << calendarText(detail, QStringLiteral("end_apply_time")).toStdString();
        }
        // Nobody signed up after today.
        for (const QJsonValue &student : detail.value(QStringLiteral("apply_students")).toArray()) {
            const QString signedUp = student.toObject().value(QStringLiteral("apply_time")).toString();
            // A student entry without a sign-up time is left out of the check instead of being
            // read as a date.
            if (!signedUp.isEmpty()) {
                EXPECT_LE(tenantTime(signedUp).date(), today) << calendarText(detail, QStringLiteral("training_id")).toStdString()
                                                              << " signed up " << signedUp.toStdString();
            }
        }
    }

    // The arrangement on the home tab dates a class as the class list does.
    QHash<QString, QJsonObject> byId;
    // Keyed by text because the home tab sends item_id as a string: the number 307 is stored under
    // "307".
    for (const QJsonObject &row : classes)
        byId.insert(QString::number(row.value(QStringLiteral("training_id")).toInteger()), row);
    int arranged = 0;
    for (const QJsonValue &value : arrayOf(client.get(QStringLiteral("training"), QStringLiteral("learnArrange/index/list")))) {
        const QJsonObject task = value.toObject();
        // Only entries of type 3 are looked up among the training classes; the others are not
        // compared here.
        if (task.value(QStringLiteral("type")).toInteger() != 3)
            continue;
        ++arranged;
        const QJsonObject row = byId.value(task.value(QStringLiteral("item_id")).toString());
        // value() gives an empty object for an unknown id, so this catches an arranged class that
        // the user's own list does not contain.
        ASSERT_FALSE(row.isEmpty()) << task.value(QStringLiteral("item_id")).toString().toStdString();
        EXPECT_EQ(task.value(QStringLiteral("item_name")), row.value(QStringLiteral("training_name")));
        EXPECT_EQ(tenantTime(task.value(QStringLiteral("start_time")).toString()).date(),
                  tenantTime(row.value(QStringLiteral("begin_time")).toString()).date())
            << task.value(QStringLiteral("item_id")).toString().toStdString();
        EXPECT_EQ(tenantTime(task.value(QStringLiteral("end_time")).toString()).date(),
                  tenantTime(row.value(QStringLiteral("end_time")).toString()).date())
            << task.value(QStringLiteral("item_id")).toString().toStdString();
    }
    // Proves that at least one entry was compared, since a list without type 3 would otherwise
    // pass.
    EXPECT_GT(arranged, 0);
}

// Compares page and record for four classes, signs in to the offered slots of class 307, and
// compares that class once more. The second comparison is the one that shows whether a sign-in
// reaches both answers.
TEST_F(SampleWorld, AClassPageAndItsSignInRecordAgreeBeforeAndAfterSigningIn)
{
    const DevClient client = li();
    for (const qint64 id : {307, 308, 316, 317})
        expectPageAndRecordAgree(client, id, "before signing in");

    // Signing in to every slot offered gets what its window says: in it, signed in; before
    // it, refused and still offered. Then page and record agree again.
    const QJsonObject detail = classDetail(client, 307);
    // Counts the slots that were open when tried, so that the test cannot pass without a
    // successful sign-in.
    int signedNow = 0;
    for (const QJsonValue &value : detail.value(QStringLiteral("signings")).toArray()) {
        const QJsonObject slot = value.toObject();
        // The states come from the detail read before the loop, so signing in to one slot does not
        // change which others are tried.
        if (slot.value(QStringLiteral("sign_state")).toInteger() != 0)
            continue;
        const QDateTime opens = tenantTime(slot.value(QStringLiteral("begin_sign_time")).toString());
        const QJsonObject answer = objectOf(client.get(
            QStringLiteral("training"),
            QStringLiteral("trainingClass/sign?training_id=307&signing_id=%1").arg(slot.value(QStringLiteral("id")).toInteger())));
        // QDateTime compares moments and not clock readings, so a tenant time can be held against
        // UTC. For a slot opening at 14:00, a try at 13:00 expects 0 and one at 14:05 expects 1.
        const qint64 expected = opens <= QDateTime::currentDateTimeUtc() ? 1 : 0;
        EXPECT_EQ(answer.value(QStringLiteral("signing_status")).toInteger(), expected)
            << slot.value(QStringLiteral("begin_sign_time")).toString().toStdString() << " "
            << answer.value(QStringLiteral("signing_result_msg")).toString().toStdString();
        // The comparison adds 1 for an open slot and 0 for one still to come.
        signedNow += expected == 1;
    }
    EXPECT_GE(signedNow, 1) << "class 307, in training, has a slot open today";
    expectPageAndRecordAgree(client, 307, "after signing in");
}

// Sends an evaluation as the sample user, then looks for it in the course's list and checks that
// its time lies between the moments around the request. The evaluations of a second course are
// checked only for dates in the future.
TEST_F(SampleWorld, ANewEvaluationIsDatedWhenItWasSent)
{
    const DevClient client = li();
    // The written time has whole seconds at best: sent at 10:00:00.700 it reads 10:00:00, which is
    // earlier than the true moment. Stepping back one second keeps such a time inside the bounds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QJsonObject sent{{QStringLiteral("course_id"), 102},
                           {QStringLiteral("evaluation_content"), QStringLiteral("讲得清楚，例子实用")},
                           {QStringLiteral("evaluation_detail"),
                            QJsonArray{QJsonObject{{QStringLiteral("content_id"), 1}, {QStringLiteral("user_score"), 4}}}}};
    ASSERT_EQ(client.post(QStringLiteral("training"), QStringLiteral("evaluation/content/addOrUpdate"),
                          QJsonDocument(sent).toJson(QJsonDocument::Compact))
                  .status,
              200);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    bool found = false;
    for (const qint64 course : {102, 126}) {
        for (const QJsonValue &value : arrayOf(client.get(
                 QStringLiteral("training"), QStringLiteral("evaluation/content/list?course_id=%1&page_count=50").arg(course)))) {
            const QJsonObject row = value.toObject();
            const QDateTime published = tenantTime(row.value(QStringLiteral("publish_time")).toString());
            // Guards the comparison below, which an invalid time would pass because it sorts
            // before any real one.
            ASSERT_TRUE(published.isValid()) << row.value(QStringLiteral("publish_time")).toString().toStdString();
            EXPECT_LE(published, after) << course << " evaluation dated after now: "
                                        << row.value(QStringLiteral("publish_time")).toString().toStdString();
            // Each listed row of this user on course 102 has to be new, so an older evaluation
            // left beside the one just sent would fail as well.
            if (course == 102 && row.value(QStringLiteral("user_id")).toInteger() == 10001) {
                found = true;
                EXPECT_GE(published, before) << "the learner's evaluation, just sent, reads "
                                             << row.value(QStringLiteral("publish_time")).toString().toStdString();
            }
        }
    }
    // The loop alone would pass if the new evaluation were not listed at all.
    EXPECT_TRUE(found);
}

// Reads the grade history page by page and checks that each row has a course name and a date no
// later than today.
TEST_F(SampleWorld, GradesNameTheirCourseAndAreNotDatedAfterToday)
{
    const DevClient client = li();
    const QDate today = tenantToday();
    int rows = 0;
    // last_item_id is sent as the number of rows already asked for: 0, 15, 30 and so on. The bound
    // of 200 allows 14 requests, the last from 195, and keeps the loop finite if full pages keep
    // coming.
    for (int from = 0; from < 200; from += 15) {
        const QJsonArray page = arrayOf(client.get(QStringLiteral("training"),
                                                   QStringLiteral("historyGrade/get?last_item_id=%1&page_count=15").arg(from)));
        for (const QJsonValue &value : page) {
            const QJsonObject grade = value.toObject();
            ++rows;
            EXPECT_FALSE(grade.value(QStringLiteral("course_name")).toString().trimmed().isEmpty()) << "grade " << rows;
            const QDate on = tenantTime(grade.value(QStringLiteral("time")).toString()).date();
            ASSERT_TRUE(on.isValid()) << grade.value(QStringLiteral("time")).toString().toStdString();
            EXPECT_LE(on, today) << "grade " << rows << " dated " << grade.value(QStringLiteral("time")).toString().toStdString();
        }
        // A short page is the last one: 40 grades come as 15, 15 and 10, and the loop ends at 30.
        if (page.size() < 15)
            break;
    }
    // More than 15 rows means the second page answered too, so paging itself is covered.
    EXPECT_GT(rows, 15);
}

// Adds a comment to the newest post and reads its time back from the comment list, so the check
// covers the time as readers of the post receive it.
TEST_F(SampleWorld, TimesJustWrittenAreTheTenantsNow)
{
    const DevClient client = li();
    const QJsonArray posts = arrayOf(client.get(QStringLiteral("circle"), QStringLiteral("microblog/list/newest?page_count=20")));
    // first() needs a non-empty array, and without a post there is nothing to comment on.
    ASSERT_FALSE(posts.isEmpty());
    const qint64 blogId = posts.first().toObject().value(QStringLiteral("blog_id")).toInteger();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QJsonObject added = objectOf(client.post(
        QStringLiteral("circle"), QStringLiteral("microblog/comment/add"),
        QJsonDocument(QJsonObject{{QStringLiteral("blog_id"), blogId}, {QStringLiteral("content"), QStringLiteral("说得好")}})
            .toJson(QJsonDocument::Compact)));
    const qint64 commentId = added.value(QStringLiteral("comment_id")).toInteger();
    // A missing comment_id reads as 0, so this also catches a refused request before the search
    // below runs on a meaningless id.
    ASSERT_GT(commentId, 0);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    QString written;
    for (const QJsonValue &value : arrayOf(client.get(
             QStringLiteral("circle"), QStringLiteral("microblog/comment/list/newest?blog_id=%1&page_count=50").arg(blogId)))) {
        // Matched by id and not by text, because other comments may carry the same words.
        if (value.toObject().value(QStringLiteral("comment_id")).toInteger() == commentId)
            written = value.toObject().value(QStringLiteral("comment_time")).toString();
    }
    // Still empty if the new comment is not among the 50 asked for.
    ASSERT_FALSE(written.isEmpty());
    // Read as the tenant's wall clock, the time is the moment it was sent.
    const QDateTime at = tenantTime(written);
    // This is where a wrong zone shows: a server writing UTC at 12:00 tenant time would send
    // 04:00, which reads as eight hours before the request.
    EXPECT_GE(at, before) << written.toStdString();
    EXPECT_LE(at, after) << written.toStdString();
}

// Checks the lunar text in three steps: SampleCalendar against fixed days, then against
// LunarCalendar over a long range, and last the answer of the running server for today. The fixed
// days come first because two calendars that agree could still both be wrong.
TEST_F(SampleWorld, TheLunarDateSentForTodayIsTodays)
{
    // Days whose lunar dates are not in doubt: Spring Festivals, a leap month's first day, the
    // Mid-Autumn and Dragon Boat festivals, the last day of a lunar year, and a month that
    // began two minutes after midnight.
    const struct
    {
        QDate day;
        const char *lunar;
    } known[] = {
        {QDate(2023, 1, 22), "正月初一"}, {QDate(2024, 2, 10), "正月初一"}, {QDate(2025, 1, 29), "正月初一"},
        {QDate(2026, 2, 17), "正月初一"}, {QDate(2024, 2, 9), "腊月三十"},  {QDate(2023, 3, 22), "闰二月初一"},
        {QDate(2025, 7, 25), "闰六月初一"}, {QDate(2024, 9, 17), "八月十五"}, {QDate(2025, 5, 31), "五月初五"},
        {QDate(2015, 5, 12), "三月廿四"}, {QDate(2020, 5, 23), "闰四月初一"}, {QDate(2018, 11, 7), "九月三十"},
        {QDate(2018, 11, 8), "十月初一"},
    };
    for (const auto &day : known)
        EXPECT_EQ(SampleCalendar::lunarText(day.day), QString::fromUtf8(day.lunar)) << day.day.toString(Qt::ISODate).toStdString();

    // The back end names every day of the years the samples use as the app's calendar does.
    LunarCalendar table;
    // Covers 23 years, 8400 days, which takes in the fixed days above. A mismatch ends the test at
    // once instead of repeating itself for the days that follow.
    for (QDate day(2013, 1, 1); day <= QDate(2035, 12, 31); day = day.addDays(1)) {
        // Noon keeps the day well away from midnight, where a zone or clock change could turn it
        // into its neighbour.
        table.loadWithDate(QDateTime(day, QTime(12, 0)));
        // The table is reused for all days, so each one needs loadWithDate and then
        // InitializeValue before its month and day are read.
        table.InitializeValue();
        // The leap mark is put in front separately, because the month is read without it: 22 March
        // 2023 has to come out as "闰二月初一", the same text as in the fixed list.
        const QString expected = (table.IsLeap() ? QStringLiteral("闰") : QString()) + table.MonthLunar() + table.DayLunar();
        ASSERT_EQ(SampleCalendar::lunarText(day), expected) << day.toString(Qt::ISODate).toStdString();
    }

    // What the birthday page is sent for today, and for the birthdays of the blessings.
    const DevClient client = li();
    const QJsonObject today = objectOf(client.get(QStringLiteral("account"), QStringLiteral("birthday/getBirthdayIndex?page_count=20")))
                                  .value(QStringLiteral("today"))
                                  .toObject();
    const QDate day = tenantToday();
    // The loop left the table on the last day of 2035, so it is loaded again for today before the
    // answer is compared.
    table.loadWithDate(QDateTime(day, QTime(12, 0)));
    table.InitializeValue();
    // Month and day carry no leading zero in this layout: 9 January 2025 is expected as
    // "2025年1月9日".
    EXPECT_EQ(today.value(QStringLiteral("newDate")).toString(), day.toString(QStringLiteral("yyyy年M月d日")));
    EXPECT_EQ(today.value(QStringLiteral("lunarDate")).toString(),
              (table.IsLeap() ? QStringLiteral("闰") : QString()) + table.MonthLunar() + table.DayLunar());
}
