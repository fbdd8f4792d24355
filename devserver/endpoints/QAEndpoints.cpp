/*
 * Serves questions, answers, comments, invitations, likes and pictures of the Q&A community from
 * one QAServerStore. installQA creates the store, connects it to the people of the other services,
 * and registers the routes through QARoutes::add, which can make a path fail or answer late before
 * or after its handler runs. Handlers look up the item, check that it is visible to the requesting
 * user or belongs to them, validate the text, and only then change the store. List order matters:
 * questions are kept newest first and comments oldest first, so their cursors run in opposite
 * directions.
 */
#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/QARoutes.h"
#include "endpoints/QAServerStore.h"
#include "endpoints/ServerStores.h"
#include "world/SampleCalendar.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The Q&A community on the training service. Questions are newest first and paged after
// "last_item_id"; answers by page index; comments after "last_item_id".
namespace {

DevResponse qaOk()
{
    return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
}

DevResponse qaBadRequest(const QString &message = QStringLiteral("参数错误"))
{
    return DevResponse::error(400, message, 400);
}

// The offending words travel in `data`. The body's own errorCode is 4001 while the HTTP status is
// 400.
DevResponse qaRefused(const QStringList &words)
{
    return DevResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("内容包含敏感词，请修改后再发送")},
                                         {QStringLiteral("errorCode"), 4001},
                                         {QStringLiteral("data"), QJsonArray::fromStringList(words)}},
                             400);
}

// Reads a number from the JSON body first and from the query otherwise, so GET and POST handlers
// share it. 12 and "12" both give 12; a missing or unreadable value gives 0, which the paging code
// takes as "no cursor".
qint64 qaNumber(const DevRequest &request, const QString &key)
{
    const QJsonValue body = request.json.value(key);
    if (body.isDouble())
        return body.toInteger();
    if (body.isString())
        return body.toString().toLongLong();
    return request.param(key).toLongLong();
}

// A count that is missing, unreadable, zero or negative becomes 20.
int qaPageCount(const DevRequest &request, const QString &key)
{
    const int count = request.param(key).toInt();
    return count > 0 ? count : 20;
}

// Accepts ids as numbers or as strings, mixed: [7, "8", null] gives 7 and 8. Entries of other
// types are dropped, and a value that is no array gives an empty list.
QList<qint64> qaIdList(const QJsonValue &value)
{
    QList<qint64> ids;
    for (const QJsonValue &item : value.toArray()) {
        if (item.isDouble())
            ids.append(item.toInteger());
        else if (item.isString())
            ids.append(item.toString().toLongLong());
    }
    return ids;
}

} // namespace

// Wraps a handler so that the store's faults and delays apply to it. They are read at each
// request, so a test can change them after installation. The closure holds the store by shared
// pointer, which keeps it alive as long as the route.
void QARoutes::add(DevServer &server, const std::shared_ptr<QAServerStore> &store, const QByteArray &method,
                   const QString &path, Handler handler, bool needsTicket)
{
    server.route(
        QStringLiteral("training"), method, path,
        [store, path, handler](const DevRequest &request) {
            // On a failing path the handler is not run at all, so the store stays unchanged by the
            // request.
            DevResponse response = store->failingPaths.contains(path)
                                       ? DevResponse::error(store->failingPaths.value(path),
                                                            QStringLiteral("服务器繁忙，请稍后再试"), 500)
                                       : handler(request, *store);
            // The longer delay wins, they are not added: a handler's 300 ms and a path's 500 ms
            // give 500 ms. Failures are delayed too.
            response.delayMs = std::max(response.delayMs, store->delays.value(path, 0));
            return response;
        },
        needsTicket);
}

namespace Endpoints {

// Valid only after installQA has set the store; the result is dereferenced without a test.
QAServerStore &qaStore(const DevServer &server)
{
    return *ServerStores<QAServerStore>::of(server);
}

void installQA(DevServer &server)
{
    const QString base = server.baseUrl(QStringLiteral("training")).toString();
    auto store = std::make_shared<QAServerStore>(base);
    ServerStores<QAServerStore>::set(server, store);
    // These functions ask the account data at the moment they are called, so a photo, name or
    // balance changed between requests is seen at the next call. They hold `server` by reference
    // and must not be called after it is gone.
    store->photoOf = [&server](qint64 accountId) { return Endpoints::photoOf(server, accountId); };
    // One person is one name and one coin balance on every service.
    store->colleagueOf = [&server](qint64 accountId) -> std::optional<QAServerStore::Person> {
        // The account service's profile comes first and the address book second; someone in
        // neither is reported as no person at all.
        const QJsonObject profile = Endpoints::profileOf(server, accountId);
        if (!profile.isEmpty())
            return QAServerStore::Person{accountId, profile.value(QStringLiteral("person_name")).toString(),
                                         profile.value(QStringLiteral("dept_name")).toString()};
        if (const std::optional<Endpoints::Colleague> staff = Endpoints::addressBookColleague(server, accountId))
            return QAServerStore::Person{accountId, staff->name, staff->department};
        return std::nullopt;
    };
    store->goldOf = [&server](qint64 accountId) -> std::optional<qint64> {
        const QJsonObject profile = Endpoints::profileOf(server, accountId);
        // Tests for the key rather than the value, so that a balance of 0 stays different from
        // having no balance.
        if (!profile.contains(QStringLiteral("gold")))
            return std::nullopt;
        return profile.value(QStringLiteral("gold")).toInteger();
    };
    // A manual run fails Q&A paths the way it fails the course data's ("path=500").
    for (const QString &item : qEnvironmentVariable("LUMORA_DEV_FAULTS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (item.section(QLatin1Char('='), 1).trimmed() == QLatin1String("500"))
            store->failingPaths.insert(item.section(QLatin1Char('='), 0, 0).trimmed(), 500);
    }

    // Shortens the calls below; a route asks for a ticket unless it passes false.
    const auto add = [&server, store](const QByteArray &method, const QString &path, QARoutes::Handler handler,
                                      bool needsTicket = true) {
        QARoutes::add(server, store, method, path, std::move(handler), needsTicket);
    };

    add("GET", QStringLiteral("question/list"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 after = qaNumber(request, QStringLiteral("last_item_id"));
        const int count = qaPageCount(request, QStringLiteral("page_count"));
        // The board is kept newest first: the first question below the cursor is found by
        // halving, so that paging to the end of a long board costs its rows, not their square.
        auto from = qa.questions.cbegin();
        if (after > 0) {
            // With ids 9, 7, 5, 3 and last_item_id 7, the search stops at 5. It needs ids falling
            // along the list, which question/add keeps by prepending. The cursor question itself
            // need not exist any more: 6 would also lead to 5.
            from = std::partition_point(qa.questions.cbegin(), qa.questions.cend(),
                                        [after](const QAServerStore::Question &item) { return item.id >= after; });
        }
        QJsonArray rows;
        // Hidden questions are skipped without counting towards the page, so a page comes out
        // short only when the board has run out.
        for (auto item = from; item != qa.questions.cend() && rows.size() < count; ++item) {
            if ((after > 0 && item->id >= after) || !qa.visibleTo(request.userId, *item))
                continue;
            rows.append(qa.questionJson(*item, request.userId));
        }
        return DevResponse::json(rows);
    });

    add("GET", QStringLiteral("question/get"), [](const DevRequest &request, QAServerStore &qa) {
        QAServerStore::Question *item = qa.question(qaNumber(request, QStringLiteral("id")));
        // A hidden question gets the same answer as a missing one, so its existence does not show.
        if (!item || !qa.visibleTo(request.userId, *item))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // Counted only after the visibility check; the weekly ranking in question/top orders by
        // this number.
        ++item->views;
        return DevResponse::json(qa.questionJson(*item, request.userId));
    });

    add("POST", QStringLiteral("question/add"), [](const DevRequest &request, QAServerStore &qa) {
        const QString content = request.json.value(QStringLiteral("content")).toString();
        if (content.trimmed().isEmpty())
            return qaBadRequest(QStringLiteral("内容不能为空"));
        // Checked before an id is taken, so a refused question leaves no gap in the numbering.
        if (const QStringList words = qa.refusedIn(content); !words.isEmpty())
            return qaRefused(words);
        QAServerStore::Question item;
        // nextQuestionId holds the id to give out next, whereas the answer, comment and invitee
        // counters are raised first and hold the last one given: a counter at 100 gives question
        // 100 but answer 101.
        item.id = qa.nextQuestionId++;
        item.authorId = request.userId;
        item.content = content;
        item.created = SampleCalendar::now();
        // Only the number 1 shares the question; a JSON true reads as 0 here, unlike the flag of
        // the same name in account/addSignature, which is a boolean.
        item.sharedToBlog = request.json.value(QStringLiteral("is_share_blog")).toInteger() == 1;
        item.attachments = request.json.value(QStringLiteral("attachments")).toArray();
        item.receivers = request.json.value(QStringLiteral("receivers")).toArray();
        // The receivers are kept as sent, but only accounts visible to the asker become invitees.
        for (qint64 account : qaIdList(item.receivers)) {
            if (qa.visibleTo(request.userId, account))
                item.invitees.append(QAServerStore::Invitee{++qa.nextInviteeId, account});
        }
        // Must go to the front: question/list searches the board by falling id.
        qa.questions.prepend(item);
        return DevResponse::json(QJsonObject{{QStringLiteral("id"), item.id}});
    });

    add("POST", QStringLiteral("question/upload"), [](const DevRequest &request, QAServerStore &qa) {
        // Counted before the file is checked, so an empty upload also uses up a number. The
        // store's failing, delayed and id-less uploads are all chosen by this number.
        const int number = ++qa.uploadsReceived;
        const DevRequest::Part *file = request.part(QStringLiteral("file"));
        if (!file || file->data.isEmpty())
            return qaBadRequest();
        DevResponse response;
        // Pictures past maxPictures are refused because no route below would serve them.
        if (qa.failingUploads.contains(number) || qa.nextPictureId > QAServerStore::maxPictures) {
            response = DevResponse::error(500, QStringLiteral("图片保存失败"), 500);
        } else {
            const qint64 id = qa.storePicture(file->contentType, file->data);
            QJsonObject json{{QStringLiteral("filename"), file->fileName},
                             {QStringLiteral("filepath"), qa.pictureAddress(id)}};
            // Leaving the id out lets a test see how a client copes with an answer that has only
            // name and path.
            if (!qa.uploadsWithoutStoreId.contains(number))
                json.insert(QStringLiteral("file_store_id"), id);
            response = DevResponse::json(json);
        }
        // A delay set for this upload number replaces the general one, for saved and failed
        // uploads alike; the early return for an empty file is not delayed here.
        response.delayMs = qa.uploadDelays.value(number, qa.uploadDelayMs);
        return response;
    });
    // Routes match whole paths, so each picture number the process may hand out has its own.
    for (qint64 id = 1; id <= QAServerStore::maxPictures; ++id) {
        // The routes exist from the start and answer 404 until a picture with their number is
        // stored. They need no ticket.
        add(
            "GET", QStringLiteral("question/image/%1.png").arg(id),
            [id](const DevRequest &, QAServerStore &qa) {
                if (!qa.pictures.contains(id))
                    return DevResponse::error(404, QStringLiteral("图片不存在"), 404);
                const QAServerStore::Picture &picture = qa.pictures[id];
                return DevResponse::text(picture.data, 200, picture.contentType);
            },
            false);
    }

    add("POST", QStringLiteral("question/appendQuestion"), [](const DevRequest &request, QAServerStore &qa) {
        QAServerStore::Question *item = qa.question(qaNumber(request, QStringLiteral("question_id")));
        if (!item)
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // Being the author is the stricter test, so visibility is not asked separately.
        if (item->authorId != request.userId)
            return qaBadRequest(QStringLiteral("只能补充自己的问题"));
        // Three additions at most; the limit also keeps the ids made below within one digit after
        // the question's id.
        if (item->appends.size() >= 3)
            return qaBadRequest(QStringLiteral("最多只能补充3次"));
        const QString content = request.json.value(QStringLiteral("content")).toString();
        if (const QStringList words = qa.refusedIn(content); !words.isEmpty())
            return qaRefused(words);
        // The id is built from the question's: question 42 with one addition so far gives 42 * 10
        // + 1 + 1 = 422. The size is read before the append, so the first addition ends in 1.
        item->appends.append(QAServerStore::Append{item->id * 10 + item->appends.size() + 1, content,
                                                   SampleCalendar::now()});
        return qaOk();
    });

    add("GET", QStringLiteral("question/delete"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 id = qaNumber(request, QStringLiteral("id"));
        const QAServerStore::Question *item = qa.question(id);
        if (!item)
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // The author has to be read before removeQuestion, after which `item` must not be used.
        if (item->authorId != request.userId)
            return qaBadRequest(QStringLiteral("只能删除自己的问题"));
        qa.removeQuestion(id);
        return qaOk();
    });

    add("GET", QStringLiteral("question/report"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 id = qaNumber(request, QStringLiteral("id"));
        if (!qa.question(id) || !qa.visibleTo(request.userId, *qa.question(id)))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // Each report is added as its own entry, also when the same user reports a question again.
        qa.reports.append({id, request.userId});
        return qaOk();
    });

    // Makes the handler for both follow routes; `on` is fixed when the route is registered, not
    // sent by the client.
    const auto follow = [](bool on) {
        return [on](const DevRequest &request, QAServerStore &qa) {
            QAServerStore::Question *item = qa.question(qaNumber(request, QStringLiteral("question_id")));
            if (!item || !qa.visibleTo(request.userId, *item))
                return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
            if (on)
                qa.follow(request.userId, item->id);
            else
                qa.unfollow(request.userId, item->id);
            return qaOk();
        };
    };
    add("GET", QStringLiteral("question/follow/add"), follow(true));
    add("GET", QStringLiteral("question/follow/delete"), follow(false));

    add("POST", QStringLiteral("question/addInvitee"), [](const DevRequest &request, QAServerStore &qa) {
        QAServerStore::Question *item = qa.question(qaNumber(request, QStringLiteral("question_id")));
        if (!item || !qa.visibleTo(request.userId, *item))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // Only colleagues of the asker's own company can be invited.
        for (qint64 account : qaIdList(request.json.value(QStringLiteral("receivers")))) {
            // Visibility is judged for the requesting user, who may be someone other than the
            // question's author.
            if (qa.visibleTo(request.userId, account))
                item->invitees.append(QAServerStore::Invitee{++qa.nextInviteeId, account});
        }
        return qaOk();
    });

    add("GET", QStringLiteral("question/listInvitees"), [](const DevRequest &request, QAServerStore &qa) {
        const QAServerStore::Question *item = qa.question(qaNumber(request, QStringLiteral("question_id")));
        if (!item || !qa.visibleTo(request.userId, *item))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        const qint64 after = qaNumber(request, QStringLiteral("last_item_id"));
        const int count = qaPageCount(request, QStringLiteral("page_count"));
        QJsonArray rows;
        // Invitees are appended with rising ids, so the cursor moves upwards: with ids 4, 5, 6,
        // last_item_id 4 and page_count 1, the page holds 5.
        for (const auto &invitee : item->invitees) {
            if (after > 0 && invitee.id <= after)
                continue;
            rows.append(qa.inviteeJson(invitee));
            if (rows.size() >= count)
                break;
        }
        // invited_cnt is the number of all invitees, not of the rows on this page.
        return DevResponse::json(QJsonObject{{QStringLiteral("invited_cnt"), item->invitees.size()},
                                             {QStringLiteral("question_invitee_vos"), rows}});
    });

    add("GET", QStringLiteral("question/top"), [](const DevRequest &request, QAServerStore &qa) {
        // The day ranks by hotness, the week by views, the month by answers.
        const QString type = request.param(QStringLiteral("type"));
        // Five, ten or fifteen rows. A missing or unknown type is treated as the month, here and
        // in the ranking below.
        const int count = type == QStringLiteral("day") ? 5 : type == QStringLiteral("week") ? 10 : 15;
        // Each question ranked once and only the first few put in order: the board asks for these
        // whenever it opens, and a sort of every question, ranked again at each comparison, would
        // cost it more the longer the board.
        QHash<qint64, qint64> answerCounts;
        // One pass over all answers gives every question's count, and only the monthly ranking
        // needs it. Questions without answers are not in the hash and rank as 0.
        if (type != QStringLiteral("day") && type != QStringLiteral("week")) {
            for (const QAServerStore::Answer &answer : std::as_const(qa.answers))
                ++answerCounts[answer.questionId];
        }
        const auto rank = [&answerCounts, &type](const QAServerStore::Question &item) -> qint64 {
            if (type == QStringLiteral("day"))
                return item.hot;
            if (type == QStringLiteral("week"))
                return item.views;
            return answerCounts.value(item.id);
        };
        // Rank first, then place in the list: the same order as a stable sort.
        std::vector<std::pair<qint64, qsizetype>> ranked;
        ranked.reserve(size_t(qa.questions.size()));
        // The rank is negated so that an ascending sort puts the highest first, and equal ranks
        // fall back to the position, newer first. Ranks 3, 7, 7 become (-3, 0), (-7, 1), (-7, 2)
        // and come out as positions 1, 2, 0.
        for (qsizetype i = 0; i < qa.questions.size(); ++i) {
            if (qa.visibleTo(request.userId, qa.questions.at(i)))
                ranked.emplace_back(-rank(qa.questions.at(i)), i);
        }
        // Capped at the number of visible questions, so that the iterator stays inside the vector
        // on a short or empty board.
        const auto shown = ranked.begin() + std::min<qsizetype>(count, qsizetype(ranked.size()));
        std::partial_sort(ranked.begin(), shown, ranked.end());
        QJsonArray rows;
        // partial_sort leaves the entries from `shown` on in no particular order, so the loop must
        // not go past it.
        for (auto at = ranked.begin(); at != shown; ++at) {
            const QAServerStore::Question &item = qa.questions.at(at->second);
            QJsonObject row{{QStringLiteral("question"), qa.questionJson(item, request.userId)}};
            // A question without a best answer is sent without the "answer" key.
            if (const auto best = qa.bestAnswer(item.id))
                row.insert(QStringLiteral("answer"), qa.answerJson(*best, request.userId));
            rows.append(row);
            if (rows.size() >= count)
                break;
        }
        return DevResponse::json(rows);
    });

    add("GET", QStringLiteral("qaNotice/getNoticeCnt"), [](const DevRequest &request, QAServerStore &qa) {
        // A count set for the user in noticeCounts wins, even when it is 0; otherwise the unread
        // messages are counted.
        return DevResponse::json(
            QJsonObject{{QStringLiteral("cnt"), qa.noticeCounts.value(request.userId, qa.unreadMessagesOf(request.userId))}});
    });

    add("GET", QStringLiteral("qa/answer/list"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 questionId = qaNumber(request, QStringLiteral("question_id"));
        if (!qa.question(questionId) || !qa.visibleTo(request.userId, *qa.question(questionId)))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        // Pages count from 1, and a missing or lower index is raised to 1.
        const qint64 index = std::max<qint64>(1, qaNumber(request, QStringLiteral("index")));
        const qint64 count = qaPageCount(request, QStringLiteral("cnt"));
        const QList<QAServerStore::Answer> all = qa.answersOf(questionId);
        QJsonArray rows;
        // With 45 answers and 20 a page, index 2 covers positions 20 to 39 and index 3 covers 40
        // to 44. An index beyond the end gives an empty array.
        for (qint64 i = (index - 1) * count; i < std::min<qint64>(all.size(), index * count); ++i)
            rows.append(qa.answerJson(all.at(i), request.userId));
        return DevResponse::json(rows);
    });

    add("POST", QStringLiteral("qa/answer/add"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 questionId = qaNumber(request, QStringLiteral("question_id"));
        // The question has to exist and be visible before the text is looked at, so an unknown
        // question answers 404 even when the content is blank.
        if (!qa.question(questionId) || !qa.visibleTo(request.userId, *qa.question(questionId)))
            return DevResponse::error(404, QStringLiteral("问题不存在"), 404);
        const QString content = request.json.value(QStringLiteral("content")).toString();
        if (content.trimmed().isEmpty())
            return qaBadRequest(QStringLiteral("内容不能为空"));
        if (const QStringList words = qa.refusedIn(content); !words.isEmpty())
            return qaRefused(words);
        QAServerStore::Answer reply;
        // The counter is raised first, so after this line it equals the id just given, which is
        // returned to the client.
        reply.id = ++qa.nextAnswerId;
        reply.questionId = questionId;
        reply.authorId = request.userId;
        reply.content = content;
        reply.created = SampleCalendar::now();
        reply.attachments = request.json.value(QStringLiteral("attachments")).toArray();
        qa.answers.append(reply);
        return DevResponse::json(QJsonObject{{QStringLiteral("id"), reply.id}});
    });

    add("GET", QStringLiteral("qa/answer/get"), [](const DevRequest &request, QAServerStore &qa) {
        const QAServerStore::Answer *reply = qa.answer(qaNumber(request, QStringLiteral("id")));
        if (!reply || !qa.visibleTo(request.userId, *reply))
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        return DevResponse::json(qa.answerJson(*reply, request.userId));
    });

    add("GET", QStringLiteral("qa/answer/delete"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 id = qaNumber(request, QStringLiteral("id"));
        const QAServerStore::Answer *reply = qa.answer(id);
        if (!reply)
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        if (reply->authorId != request.userId)
            return qaBadRequest(QStringLiteral("只能删除自己的回答"));
        // `reply` must not be used once answers are removed, which is why the author was checked
        // above and the lambdas capture the copied id.
        qa.answers.removeIf([id](const QAServerStore::Answer &a) { return a.id == id; });
        // The answer's comments go with it; otherwise they would stay in the store with no way to
        // list them, since qa/comment/list looks for the answer first.
        qa.comments.removeIf([id](const QAServerStore::Comment &c) { return c.answerId == id; });
        return qaOk();
    });

    // Shared by both like routes, in the same way as `follow`.
    const auto like = [](bool on) {
        return [on](const DevRequest &request, QAServerStore &qa) {
            QAServerStore::Answer *reply = qa.answer(qaNumber(request, QStringLiteral("answer_id")));
            if (!reply || !qa.visibleTo(request.userId, *reply))
                return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
            // Only giving a like is barred for one's own answer; taking one back goes through
            // without that test.
            if (on && reply->authorId == request.userId)
                return qaBadRequest(QStringLiteral("不能赞自己的回答"));
            if (on)
                reply->likers.insert(request.userId);
            else
                reply->likers.remove(request.userId);
            return qaOk();
        };
    };
    add("GET", QStringLiteral("qa/answer/like/add"), like(true));
    add("GET", QStringLiteral("qa/answer/like/delete"), like(false));

    add("GET", QStringLiteral("qa/comment/list"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 answerId = qaNumber(request, QStringLiteral("answer_id"));
        if (!qa.answer(answerId) || !qa.visibleTo(request.userId, *qa.answer(answerId)))
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        const qint64 after = qaNumber(request, QStringLiteral("last_item_id"));
        const int count = qaPageCount(request, QStringLiteral("page_count"));
        QJsonArray rows;
        // Comments of all answers share one list, so it is filtered by answer. New ones are
        // appended with rising ids, hence the cursor skips ids up to and including last_item_id,
        // and the scan ends as soon as the page is full.
        for (const auto &comment : std::as_const(qa.comments)) {
            if (comment.answerId != answerId || (after > 0 && comment.id <= after))
                continue;
            rows.append(qa.commentJson(comment));
            if (rows.size() >= count)
                break;
        }
        return DevResponse::json(rows);
    });

    add("POST", QStringLiteral("qa/comment/add"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 answerId = qaNumber(request, QStringLiteral("qa_answer_id"));
        if (!qa.answer(answerId) || !qa.visibleTo(request.userId, *qa.answer(answerId)))
            return DevResponse::error(404, QStringLiteral("回答不存在"), 404);
        const QString content = request.json.value(QStringLiteral("content")).toString();
        if (content.trimmed().isEmpty())
            return qaBadRequest(QStringLiteral("内容不能为空"));
        if (const QStringList words = qa.refusedIn(content); !words.isEmpty())
            return qaRefused(words);
        // The two empty values are the comment and the user replied to; both stay unset for a
        // comment made directly on the answer.
        QAServerStore::Comment comment{++qa.nextCommentId, answerId, request.userId, content,
                                       SampleCalendar::now(), std::nullopt, std::nullopt};
        // Tests whether the key was sent, because qaNumber alone would turn a missing one into 0
        // and make every comment a reply.
        if (request.json.contains(QStringLiteral("reply_comment_id")))
            comment.replyCommentId = qaNumber(request, QStringLiteral("reply_comment_id"));
        // The user replied to is taken only together with a comment replied to; sent alone it is
        // ignored.
        if (comment.replyCommentId && request.json.contains(QStringLiteral("reply_user_id")))
            comment.replyUserId = qaNumber(request, QStringLiteral("reply_user_id"));
        qa.comments.append(comment);
        return DevResponse::json(QJsonObject{{QStringLiteral("id"), comment.id}});
    });

    add("GET", QStringLiteral("qa/comment/delete"), [](const DevRequest &request, QAServerStore &qa) {
        const qint64 id = qaNumber(request, QStringLiteral("comment_id"));
        // Searched before removing, since a missing comment and someone else's comment need
        // different answers.
        const auto found = std::find_if(qa.comments.cbegin(), qa.comments.cend(),
                                        [id](const QAServerStore::Comment &c) { return c.id == id; });
        if (found == qa.comments.cend())
            return DevResponse::error(404, QStringLiteral("评论不存在"), 404);
        if (found->authorId != request.userId)
            return qaBadRequest(QStringLiteral("只能删除自己的评论"));
        // Ends the use of `found`, as removal invalidates iterators into the list. Only the
        // comment itself goes; replies to it stay.
        qa.comments.removeIf([id](const QAServerStore::Comment &c) { return c.id == id; });
        return qaOk();
    });

    // The search and personal routes are given the same store, so they see the questions and
    // answers changed by the handlers above.
    QARoutes::installSearch(server, store);
    QARoutes::installPersonal(server, store);
}

} // namespace Endpoints
