/*
 * Registers the GET routes behind a user's Q&A space and builds their JSON from the shared store.
 * A request first passes the tenant check that installPersonal wraps around each handler. A list
 * handler then gathers its whole list as pairs of paging key and JSON object, and qaSpacePage cuts
 * one page from it by position. The lists are rebuilt on each request and no cursor is kept
 * between them, so paging works only while the order and the keys come out the same each time.
 */
#include "endpoints/QARoutes.h"
#include "endpoints/QAServerStore.h"
#include "world/SampleCalendar.h"
#include "world/SamplePeople.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

// A user's Q&A space on the training service, derived from the Q&A store. Every list is
// paged after "last_item_id", the key of the last row received (an unknown key gives an
// empty page), "page_count" rows at a time; "account_id" names the user, the signed-in user
// when it is left out.
namespace {

// Letter case matters to Qt here: MM is the month, mm the minutes, and HH the hour from 00 to 23.
const QString qaSpaceDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

qint64 qaSpaceAccount(const DevRequest &request)
{
    // An empty value counts as left out. Text that is not a number becomes account 0 rather than
    // the signed-in user, and goes through the tenant check as such.
    const QString given = request.param(QStringLiteral("account_id"));
    return given.isEmpty() ? request.userId : given.toLongLong();
}

// The rows after the one whose key is "last_item_id" (from the first without one).
QJsonArray qaSpacePage(const DevRequest &request, const QList<std::pair<QString, QJsonObject>> &rows)
{
    const QString after = request.param(QStringLiteral("last_item_id"));
    const qint64 asked = request.param(QStringLiteral("page_count")).toLongLong();
    // A missing, unreadable, zero or negative "page_count" arrives here as 0 or less and gives
    // pages of 20. There is no upper limit: a large number simply returns the rest of the list.
    const qint64 count = asked > 0 ? asked : 20;
    qsizetype start = 0;
    if (!after.isEmpty()) {
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&after](const auto &row) { return row.first == after; });
        // With rows keyed 9, 7 and 4, a "last_item_id" of 7 is found at position 1, so the page
        // starts at position 2 with row 4. Keys are compared as text and need not be in numeric
        // order.
        start = found == rows.cend() ? rows.size() : (found - rows.cbegin()) + 1;
    }
    QJsonArray page;
    for (qsizetype i = start; i < rows.size() && page.size() < count; ++i)
        page.append(rows.at(i).second);
    return page;
}

// A person's staff id and department as every other answer names them.
qint64 staffIdOf(qint64 accountId)
{
    const SamplePerson *person = SamplePeople::byId(accountId);
    // An account unknown to the sample people gets staff id 0, so the field is present in every
    // row.
    return person ? person->staffId : 0;
}

qint64 departmentIdOf(qint64 accountId)
{
    const SamplePerson *person = SamplePeople::byId(accountId);
    return person ? person->departmentId : 0;
}

// The result is a QJsonValue because its type varies: the number when the question exists, an
// empty string when it is gone. Rows that point to a deleted question thus stay in the lists
// instead of being dropped.
QJsonValue qaSpaceQuestionId(const QAServerStore &qa, qint64 id)
{
    for (const QAServerStore::Question *item : qa.allQuestions()) {
        if (item->id == id)
            return item->id;
    }
    return QString();
}

// Gives an empty text for a question that is gone, in step with the empty id from
// qaSpaceQuestionId.
QString qaSpaceQuestionText(const QAServerStore &qa, qint64 id)
{
    for (const QAServerStore::Question *item : qa.allQuestions()) {
        if (item->id == id)
            return item->content;
    }
    return QString();
}

// One answer as the answer lists write it; `entry` is the list entry's own id.
QJsonObject qaSpaceAnswerJson(const QAServerStore &qa, const QAServerStore::Answer &answer, qint64 entry)
{
    // The name comes from the store's own view of the person, while the staff id is looked up in
    // the sample people.
    const QAServerStore::Person author = qa.person(answer.authorId);
    return QJsonObject{{QStringLiteral("id"), entry},
                       {QStringLiteral("answer_id"), answer.id},
                       {QStringLiteral("answer_content"), answer.content},
                       {QStringLiteral("question_id"), qaSpaceQuestionId(qa, answer.questionId)},
                       {QStringLiteral("question_content"), qaSpaceQuestionText(qa, answer.questionId)},
                       {QStringLiteral("staff_id"), staffIdOf(answer.authorId)},
                       {QStringLiteral("staff_name"), author.name},
                       {QStringLiteral("account_id"), answer.authorId},
                       {QStringLiteral("like_cnt"), answer.likes()}};
}

// Who did something, as the people lists write it.
QJsonObject qaSpacePersonJson(const QAServerStore &qa, qint64 accountId)
{
    const QAServerStore::Person who = qa.person(accountId);
    return QJsonObject{{QStringLiteral("account_id"), accountId},
                       {QStringLiteral("staff_id"), staffIdOf(accountId)},
                       {QStringLiteral("staff_name"), who.name},
                       {QStringLiteral("department_id"), departmentIdOf(accountId)},
                       {QStringLiteral("department_name"), who.org},
                       {QStringLiteral("header_url"), qa.photoAddress(accountId)}};
}

// Works on its own copy of `json`, so the caller's object is unchanged. Where both objects have a
// key, the value from `more` wins.
QJsonObject qaSpaceMerged(QJsonObject json, const QJsonObject &more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// What the user did, newest first: answers (1), praises (2), follows (6) and comments (3,
// a kind the client does not know).
QList<std::pair<QString, QJsonObject>> qaSpaceTracks(const QAServerStore &qa, qint64 account)
{
    // The time is kept as a QDateTime beside the JSON because the sort needs it, and the JSON
    // holds it only as formatted text.
    struct Track
    {
        QDateTime when;
        QString id;
        QJsonObject json;
    };
    QList<Track> tracks;
    const QJsonObject who = qaSpacePersonJson(qa, account);
    // Builds the fields common to all kinds of track. `answer` is null for a follow, which
    // concerns a question alone, and the two answer fields are then left out.
    const auto add = [&](int type, const QString &id, const QDateTime &when, qint64 questionId, const QAServerStore::Answer *answer) {
        QJsonObject json{{QStringLiteral("type"), type},
                         {QStringLiteral("id"), id},
                         {QStringLiteral("account_id"), account},
                         {QStringLiteral("staff_id"), who.value(QStringLiteral("staff_id"))},
                         {QStringLiteral("staff_name"), who.value(QStringLiteral("staff_name"))},
                         {QStringLiteral("question_id"), qaSpaceQuestionId(qa, questionId)},
                         {QStringLiteral("question_content"), qaSpaceQuestionText(qa, questionId)},
                         {QStringLiteral("create_time"), SampleCalendar::text(when, qaSpaceDateFormat)}};
        if (answer) {
            json.insert(QStringLiteral("answer_id"), answer->id);
            json.insert(QStringLiteral("answer_content"), answer->content);
        }
        tracks.append(Track{when, id, json});
    };
    // The two tests are independent: a user who praised their own answer 1201 gets both "1-1201"
    // and "2-1201". The kind in front of the id keeps those paging keys apart.
    for (const QAServerStore::Answer &answer : qa.answers) {
        if (answer.authorId == account)
            add(1, QStringLiteral("1-%1").arg(answer.id), answer.created, answer.questionId, &answer);
        // Praisers are looked up by account alone, so the track takes its time from the answer:
        // one hour after it was written.
        if (answer.likers.contains(account))
            add(2, QStringLiteral("2-%1").arg(answer.id), answer.created.addSecs(3600), answer.questionId, &answer);
    }
    for (const QAServerStore::Follow &follow : qa.follows) {
        if (follow.accountId != account)
            continue;
        // This time, 60 days back, stands when the followed question is no longer found. Otherwise
        // the loop below replaces it with two hours after the question was asked.
        QDateTime when = SampleCalendar::ago(60 * 86400);
        for (const QAServerStore::Question *item : qa.allQuestions()) {
            if (item->id == follow.questionId)
                when = item->created.addSecs(7200);
        }
        add(6, QStringLiteral("6-%1").arg(follow.id), when, follow.questionId, nullptr);
    }
    for (const QAServerStore::Comment &comment : qa.comments) {
        if (comment.authorId != account)
            continue;
        // A comment holds only its answer's id, so the answer is searched for to reach the
        // question. A comment whose answer is not in the store leaves no track.
        for (const QAServerStore::Answer &answer : qa.answers) {
            if (answer.id == comment.answerId)
                add(3, QStringLiteral("3-%1").arg(comment.id), comment.created, answer.questionId, &answer);
        }
    }
    // Tracks of the same moment keep the order in which they were added: answers and praises, then
    // follows, then comments. The stable sort keeps such ties from changing places between two
    // page requests.
    std::stable_sort(tracks.begin(), tracks.end(), [](const Track &a, const Track &b) { return a.when > b.when; });
    QList<std::pair<QString, QJsonObject>> rows;
    for (const Track &track : std::as_const(tracks))
        rows.append({track.id, track.json});
    return rows;
}

} // namespace

void QARoutes::installPersonal(DevServer &server, const std::shared_ptr<QAServerStore> &store)
{
    // A space is seen only by the colleagues of its owner's tenant.
    const auto add = [&server, store](const QString &path, Handler handler) {
        // The qualified name is needed, as the local `add` hides the function of the same name.
        // Handler and store are captured by value because they are used long after installPersonal
        // has returned; `server` is used only while registering. The ticket argument keeps its
        // default of true for all these routes.
        QARoutes::add(server, store, "GET", path, [handler](const DevRequest &request, QAServerStore &qa) {
            // Only the account named by "account_id" is checked here. Routes that look up a
            // message or an answer by id must check access to it themselves, since without
            // "account_id" this compares the signed-in user with themselves.
            if (!QAServerStore::visibleTo(request.userId, qaSpaceAccount(request)))
                return DevResponse::error(404, QStringLiteral("用户不存在"), 404);
            return handler(request, qa);
        });
    };

    add(QStringLiteral("qaNotice/getAccountInfo"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 account = qaSpaceAccount(request);
        // Both totals stay 0 for a user who has written no answers, and are sent all the same.
        qint64 likes = 0;
        qint64 written = 0;
        for (const QAServerStore::Answer &answer : qa.answers) {
            if (answer.authorId == account) {
                likes += answer.likes();
                ++written;
            }
        }
        QJsonObject json = qaSpacePersonJson(qa, account);
        json.insert(QStringLiteral("like_cnt_all"), likes);
        json.insert(QStringLiteral("answer_cnt_all"), written);
        // The store may have no `goldOf` function, or the function may have no figure for this
        // account; the "gold" key is then absent. The optional is tested, not the number, so a
        // balance of 0 is still sent.
        if (const std::optional<qint64> gold = qa.goldOf ? qa.goldOf(account) : std::nullopt)
            json.insert(QStringLiteral("gold"), *gold);
        return DevResponse::json(json);
    });

    add(QStringLiteral("question/listByAccountId"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 account = qaSpaceAccount(request);
        QList<const QAServerStore::Question *> own;
        for (const QAServerStore::Question *item : qa.allQuestions()) {
            if (item->authorId == account)
                own.append(item);
        }
        // The order is by id, largest first, not by date. With ids 821 down to 800 and the default
        // page size, the first page ends at 802, and sending 802 back brings 801 and 800.
        std::stable_sort(own.begin(), own.end(), [](const auto *a, const auto *b) { return a->id > b->id; });
        QList<std::pair<QString, QJsonObject>> rows;
        for (const QAServerStore::Question *item : std::as_const(own)) {
            // The paging key is the same text as "question_id", so the client can send back the
            // field it received.
            rows.append({QString::number(item->id),
                         QJsonObject{{QStringLiteral("question_id"), QString::number(item->id)},
                                     {QStringLiteral("question_content"), item->content},
                                     {QStringLiteral("view_cnt"), item->views},
                                     {QStringLiteral("answer_cnt"), qa.answersOf(item->id).size()}}});
        }
        return DevResponse::json(qaSpacePage(request, rows));
    });

    add(QStringLiteral("qa/answer/listByAccountId"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 account = qaSpaceAccount(request);
        // These point into the store's own list of answers, so nothing may add to or remove from
        // that list while the handler runs.
        QList<const QAServerStore::Answer *> own;
        for (const QAServerStore::Answer &answer : qa.answers) {
            if (answer.authorId == account)
                own.append(&answer);
        }
        std::stable_sort(own.begin(), own.end(), [](const auto *a, const auto *b) { return a->id > b->id; });
        // Answer 1201 is sent with "id" 801201 and "answer_id" 1201, and its paging key is "1201".
        QList<std::pair<QString, QJsonObject>> rows;
        // The entry's own id differs from the answer's: the list pages by the answer's.
        for (const QAServerStore::Answer *answer : std::as_const(own))
            rows.append({QString::number(answer->id), qaSpaceAnswerJson(qa, *answer, answer->id + 800000)});
        return DevResponse::json(qaSpacePage(request, rows));
    });

    add(QStringLiteral("qa/answer/listBySummaryId"), [](const DevRequest &request, QAServerStore &qa) {
        const QAServerStore::Message *message = qa.message(request.param(QStringLiteral("summary_id")).toLongLong());
        // The message must belong to the signed-in user, whatever "account_id" says. Another
        // user's message gets the same reply as one that does not exist.
        if (!message || message->accountId != request.userId)
            return DevResponse::error(404, QStringLiteral("消息不存在"), 404);
        QList<std::pair<QString, QJsonObject>> rows;
        // The message's own entries page by their id, not the answer's.
        for (const QAServerStore::Answer &answer : qa.answersOf(message->questionId)) {
            // Here key and "id" agree: answer 1201 becomes entry 901201, and "901201" is what
            // continues the list.
            const qint64 entry = answer.id + 900000;
            rows.append({QString::number(entry), qaSpaceAnswerJson(qa, answer, entry)});
        }
        // "cnt" counts all the entries before paging, and is sent as text.
        return DevResponse::json(QJsonObject{{QStringLiteral("cnt"), QString::number(rows.size())},
                                             {QStringLiteral("answer_vo_list"), qaSpacePage(request, rows)}});
    });

    add(QStringLiteral("question/listFollow"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 account = qaSpaceAccount(request);
        QList<std::pair<QString, QJsonObject>> rows;
        // Walking the follows backwards puts the one added last first, so no sort is needed.
        for (auto it = qa.follows.crbegin(); it != qa.follows.crend(); ++it) {
            if (it->accountId != account)
                continue;
            // Stays 0 when the question is gone; the follow is still listed, with an empty
            // question id and text.
            qint64 followers = 0;
            for (const QAServerStore::Question *item : qa.allQuestions()) {
                if (item->id == it->questionId)
                    followers = item->followers.size();
            }
            rows.append({QString::number(it->id),
                         QJsonObject{{QStringLiteral("id"), it->id},
                                     {QStringLiteral("question_id"), qaSpaceQuestionId(qa, it->questionId)},
                                     {QStringLiteral("content"), qaSpaceQuestionText(qa, it->questionId)},
                                     {QStringLiteral("answer_cnt"), qa.answersOf(it->questionId).size()},
                                     {QStringLiteral("follow_cnt"), followers}}});
        }
        return DevResponse::json(qaSpacePage(request, rows));
    });

    add(QStringLiteral("personalSpace/message/list"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 account = qaSpaceAccount(request);
        // Status 0 asks for the new messages only; type "1" for the invitations, "0" for
        // everything else.
        const bool newOnly = request.param(QStringLiteral("status")) == QLatin1String("0");
        const QString type = request.param(QStringLiteral("type"));
        QList<std::pair<QString, QJsonObject>> rows;
        // Messages keep the store's order, which the samples fill newest first while ids rise:
        // 70001 is newer than 70002. Paging therefore depends on a key's position, and sorting by
        // falling id would turn the list round.
        for (const QAServerStore::Message &message : qa.messages) {
            if (message.accountId != account || (newOnly && !message.unread))
                continue;
            // Kind 4 is the invitation. A missing "type", or one other than "0" and "1", passes
            // both tests and lists every kind.
            if ((type == QLatin1String("1") && message.kind != 4) || (type == QLatin1String("0") && message.kind == 4))
                continue;
            rows.append({QString::number(message.id), qa.messageJson(message)});
        }
        return DevResponse::json(qaSpacePage(request, rows));
    });

    add(QStringLiteral("qa/answer/like/listQaAnswerLikeVoByAnswerId"), [](const DevRequest &request, QAServerStore &qa) {
        const QAServerStore::Answer *answer = qa.answer(request.param(QStringLiteral("answer_id")).toLongLong());
        // The null test has to come first, as the second test reads the answer. It checks the
        // signed-in user against this very answer, which the check on "account_id" does not cover.
        if (!answer || !qa.visibleTo(request.userId, *answer))
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        QList<qint64> likers(answer->likers.cbegin(), answer->likers.cend());
        // The ids and times below are derived from a praiser's place in this list, so the order
        // must be the same on each request. Sorting by account id sees to that.
        std::sort(likers.begin(), likers.end());
        QList<std::pair<QString, QJsonObject>> rows;
        for (qsizetype i = 0; i < likers.size(); ++i) {
            // The third praiser of answer 1201 has i = 2 and gets 1201 * 1000 + 3 = 1201003. Up to
            // 1000 praisers fit before the ids would run into those of answer 1202. The time below
            // starts ten minutes after the answer and adds a minute for each place, twelve minutes
            // for this one, but is never later than now.
            const qint64 id = answer->id * 1000 + i + 1;
            rows.append({QString::number(id),
                         qaSpaceMerged(qaSpacePersonJson(qa, likers.at(i)),
                                       {{QStringLiteral("id"), id},
                                        {QStringLiteral("answer_id"), answer->id},
                                        {QStringLiteral("create_time"),
                                         SampleCalendar::text(std::min(answer->created.addSecs(600 + i * 60), SampleCalendar::now()),
                                                              qaSpaceDateFormat)}})});
        }
        // "cnt" is the answer's own like count, not the number of rows listed, so it does not
        // depend on the page.
        return DevResponse::json(QJsonObject{{QStringLiteral("cnt"), answer->likes()},
                                             {QStringLiteral("answer_like_vo_list"), qaSpacePage(request, rows)}});
    });

    add(QStringLiteral("qa/comment/listQaAnswerCommentVoByAnswerId"), [](const DevRequest &request, QAServerStore &qa) {
        const QAServerStore::Answer *answer = qa.answer(request.param(QStringLiteral("answer_id")).toLongLong());
        if (!answer || !qa.visibleTo(request.userId, *answer))
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        QList<std::pair<QString, QJsonObject>> rows;
        // Comments are listed in the order the store holds them, without a sort.
        for (const QAServerStore::Comment &comment : qa.comments) {
            if (comment.answerId != answer->id)
                continue;
            QJsonObject json = qaSpaceMerged(qaSpacePersonJson(qa, comment.authorId),
                                             {{QStringLiteral("id"), comment.id},
                                              {QStringLiteral("qa_answer_id"), answer->id},
                                              {QStringLiteral("content"), comment.content},
                                              {QStringLiteral("create_time"), SampleCalendar::text(comment.created, qaSpaceDateFormat)},
                                              {QStringLiteral("status"), 1}});
            // Only a reply to another comment has this key; it is left out otherwise, not sent as
            // 0 or empty.
            if (comment.replyCommentId)
                json.insert(QStringLiteral("reply_comment_id"), QString::number(*comment.replyCommentId));
            rows.append({QString::number(comment.id), json});
        }
        // "cnt" covers all comments on the answer, not just this page, and is a number here,
        // unlike the text sent for a message's answers.
        return DevResponse::json(QJsonObject{{QStringLiteral("cnt"), rows.size()},
                                             {QStringLiteral("answer_content"), answer->content},
                                             {QStringLiteral("answer_comment_vo_list"), qaSpacePage(request, rows)}});
    });

    add(QStringLiteral("qaNotice/trackList"), [](const DevRequest &request, QAServerStore &qa) {
        // The client continues this list with the prefixed id of the last track, such as "6-12"
        // for follow 12; a bare "12" would match no row.
        return DevResponse::json(qaSpacePage(request, qaSpaceTracks(qa, qaSpaceAccount(request))));
    });
}
