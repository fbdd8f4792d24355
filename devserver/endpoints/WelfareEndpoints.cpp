/*
 * Answers the account service's requests about everyday tasks, welfare rewards and birthday wishes
 * from the server's WelfareDevData. Handlers fetch that data anew per request and work on it in
 * place, so what one request takes or sends shows in the next request's lists. Taking a task or a
 * reward credits the user through creditReward and removes the row, which is what makes a second
 * attempt fail. The long lists are paged by a shared helper that resumes after the last row the
 * client names.
 */
#include "DevServer.h"
#include "DevState.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"
#include "endpoints/WelfareDevData.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// The service name that the routes below are registered under.
const QString kWelfareAccount = QStringLiteral("account");

// A missing, unreadable, zero or negative "page_count" converts to 0 or less and falls back to 20,
// so callers can rely on a positive limit.
qint64 welfarePageCount(const DevRequest &request)
{
    const qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
    return count > 0 ? count : 20;
}

// The rows after the one whose `key` (as text) is `last_item_id`; nothing after an id the list
// does not hold. At most `limit` rows.
QJsonArray welfareRowsAfter(const QList<QJsonObject> &rows, const QString &key, const QString &last, qint64 limit)
{
    qsizetype from = 0;
    if (!last.isEmpty()) {
        // Starts past the end, so that an id found nowhere leaves the page empty instead of
        // starting again from the first row.
        from = rows.size();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Compared as text because the request parameter is text while the row may hold a
            // number: 205 in the row matches "205".
            if (rows.at(i).value(key).toVariant().toString() == last) {
                from = i + 1;
                break;
            }
        }
    }
    QJsonArray page;
    // With ids 7, 6, 5, 4, a last id of "6" and a limit of 2, `from` is 2 and the page holds 5 and
    // 4; a further request after "4" gets an empty page.
    for (qsizetype i = from; i < rows.size() && page.size() < limit; ++i)
        page.append(rows.at(i));
    return page;
}

QJsonObject welfareDone(const QString &message)
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("msg"), message}};
}

} // namespace

namespace Endpoints {

void installWelfareTasks(DevServer &server)
{
    // Comes before the routes so that their handlers find the data present; data already made is
    // kept.
    WelfareDevData::ensure(server);
    // Every path answers the faults the course data holds for it (tests, or LUMORA_DEV_FAULTS).
    const auto route = [&server](const QByteArray &method, const QString &path, DevServer::Handler handler) {
        // The handler and path are captured by value because they outlive this call; the server is
        // captured by reference and has to outlive its routes. The faults are looked up per
        // request, so one set after installation still applies.
        server.route(kWelfareAccount, method, path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };
    // Looked up per request rather than held, so that handlers follow the server's current data
    // after a renewal. The lists below are references into that data, so changing them changes
    // what later requests see.
    const auto data = [&server] { return WelfareDevData::of(server); };

    route("GET", QStringLiteral("everydayTask/listTasks"), [data](const DevRequest &request) {
        QJsonArray tasks;
        for (const QJsonObject &task : data()->tasksOf(request.userId))
            tasks.append(task);
        return DevResponse::json(tasks);
    });

    // A finished task's reward, once: it credits the profile and leaves the list.
    route("GET", QStringLiteral("everydayTask/takeWelfare"), [&server, data](const DevRequest &request) {
        const QString param = request.param(QStringLiteral("param"));
        QList<QJsonObject> &tasks = data()->tasksOf(request.userId);
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            const QJsonObject task = tasks.at(i);
            // Both must hold: a task in any other state than 4 is refused like an unknown one,
            // with the 400 below.
            if (task.value(QStringLiteral("action")).toInteger() == 4 && task.value(QStringLiteral("param")).toString() == param) {
                creditReward(server, request.userId, QStringLiteral("完成任务 ") + task.value(QStringLiteral("task_name")).toString(),
                             QStringLiteral("任务"), task.value(QStringLiteral("exp")).toInteger(),
                             task.value(QStringLiteral("gold")).toInteger());
                // Removed after the credit, which reads the copied task; returning at once keeps
                // the loop from going on with shifted indexes.
                tasks.removeAt(i);
                return DevResponse::json(welfareDone(QStringLiteral("领取成功")));
            }
        }
        return DevResponse::error(400, QStringLiteral("奖励已领取或不存在"), 400);
    });

    route("GET", QStringLiteral("wel/getWelfareIndex"), [data](const DevRequest &) { return DevResponse::json(data()->welfareIndex); });

    route("GET", QStringLiteral("wel/listUntakeWel"), [data](const DevRequest &request) {
        // This switch gives an answer with "total" but no "datas" key, a different case from a
        // user without rewards, who gets an empty "datas" array.
        if (data()->untakenWithoutDatas)
            return DevResponse::json(QJsonObject{{QStringLiteral("total"), 0}});
        QJsonArray rewards;
        for (const QJsonObject &reward : data()->untakenOf(request.userId))
            rewards.append(reward);
        return DevResponse::json(QJsonObject{{QStringLiteral("datas"), rewards}});
    });

    route("POST", QStringLiteral("wel/getSpeUntakeWel"), [&server, data](const DevRequest &request) {
        const qint64 id = request.json.value(QStringLiteral("untake_id")).toInteger();
        QList<QJsonObject> &untaken = data()->untakenOf(request.userId);
        for (qsizetype i = 0; i < untaken.size(); ++i) {
            // A copy, not a reference, since the row is still needed for the history after it
            // leaves the waiting list.
            QJsonObject reward = untaken.at(i);
            if (reward.value(QStringLiteral("untake_id")).toInteger() != id)
                continue;
            creditReward(server, request.userId, QStringLiteral("领取福利 ") + reward.value(QStringLiteral("name")).toString(),
                         QStringLiteral("福利"), reward.value(QStringLiteral("exp")).toInteger(),
                         reward.value(QStringLiteral("gold")).toInteger());
            untaken.removeAt(i);
            reward.insert(QStringLiteral("is_take"), true);
            // Put in front because the history is kept newest first, the order in which
            // "wel/listHisWel" pages it. The row keeps its "untake_id", which is the key that
            // paging resumes from.
            data()->rewardHistoryOf(request.userId).prepend(reward);
            return DevResponse::json(welfareDone(QStringLiteral("领取成功")));
        }
        return DevResponse::error(400, QStringLiteral("奖励已领取或不存在"), 400);
    });

    // The client expects more only after a page longer than it asked for, so a page holds one
    // reward more than "page_count" when there is one.
    route("GET", QStringLiteral("wel/listHisWel"), [data](const DevRequest &request) {
        // For "page_count" 20 the limit is 21: a history of 45 rows comes as 21, 21 and 3 when the
        // client names the last row it received each time.
        return DevResponse::json(welfareRowsAfter(data()->rewardHistoryOf(request.userId), QStringLiteral("untake_id"),
                                                  request.param(QStringLiteral("last_item_id")),
                                                  welfarePageCount(request) + 1));
    });

    route("GET", QStringLiteral("birthday/getBirthdayIndex"), [data](const DevRequest &request) {
        return DevResponse::json(data()->birthdayIndexFor(request.userId, welfarePageCount(request)));
    });

    route("GET", QStringLiteral("birthday/getBirthListToday"), [data](const DevRequest &request) {
        return DevResponse::json(welfareRowsAfter(data()->birthdaysFor(request.userId), QStringLiteral("index"),
                                                  request.param(QStringLiteral("last_item_id")), welfarePageCount(request)));
    });

    // One wish a colleague a day: it counts on the colleague's card.
    route("POST", QStringLiteral("birthday/birthdayBless"), [data](const DevRequest &request) {
        // "user_id" must be sent as text: a JSON number reads as an empty string here and is
        // refused.
        if (request.json.value(QStringLiteral("user_id")).toString() != QString::number(request.userId))
            return DevResponse::error(400, QStringLiteral("用户不匹配"), 400);
        const qint64 staff = request.json.value(QStringLiteral("to_staff_id")).toInteger();
        const QList<QJsonObject> today = data()->birthdaysFor(request.userId);
        // The list leaves the user out, so a wish to oneself is refused here too.
        if (std::none_of(today.cbegin(), today.cend(),
                         [staff](const QJsonObject &row) { return row.value(QStringLiteral("staff_id")).toInteger() == staff; }))
            return DevResponse::error(400, QStringLiteral("今天不是TA的生日"), 400);
        QSet<qint64> &wished = data()->wishedBy(request.userId);
        if (wished.contains(staff))
            return DevResponse::error(400, QStringLiteral("您已经送过祝福了"), 400);
        // Reached after every check has passed, so a refused wish changes neither the set nor the
        // count. The set belongs to the sender and the count to the colleague, so wishes from
        // different users add up.
        wished.insert(staff);
        ++data()->wishCountOf(staff);
        return DevResponse::json(welfareDone(QStringLiteral("祝福已送出")));
    });

    route("GET", QStringLiteral("birthday/getBlessCountBefore"),
          [data](const DevRequest &request) { return DevResponse::json(data()->blessHistoryOf(request.userId)); });

    // The "birthday" parameter picks the date whose senders are listed, and paging then runs on
    // their "id" within that date.
    route("GET", QStringLiteral("birthday/getBlessmePersons"), [data](const DevRequest &request) {
        return DevResponse::json(welfareRowsAfter(data()->sendersOn(request.userId, request.param(QStringLiteral("birthday"))),
                                                  QStringLiteral("id"), request.param(QStringLiteral("last_item_id")),
                                                  welfarePageCount(request)));
    });
}

} // namespace Endpoints
