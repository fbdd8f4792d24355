/*
 * Sends Q&A requests through the managers to a test server and checks what the server received. A
 * test passes callbacks that write to a shared QADone, waits in qaFinished until one of them has
 * run, and then looks at the outcome or at the recorded request. The large table test runs its
 * rows in order within one test, so what an earlier row changes on the server is still there for
 * later ones. The other tests cover repeated actions, page flags and a reply with its count left
 * out.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "core/net/CommonErrorResInfo.h"
#include "qa/data/AnswerManager.h"
#include "qa/data/QACommentManager.h"
#include "qa/data/QuestionInviteManager.h"
#include "qa/data/QuestionManager.h"
#include "qa/data/requests/AnswerListReqInfo.h"
#include "qa/data/requests/HotQAReqInfo.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Whether the callbacks ran, and how often.
struct QADone
{
    int successes = 0;
    int errors = 0;
    ErrorInfoPtr error;
    // Filled by the notice count callbacks; the other callbacks leave it unset.
    QVariant value;
};
using QADonePtr = std::shared_ptr<QADone>;

// Fits the calls whose success block takes the raw response. Calls that deliver a typed result
// have another signature and need a lambda of their own.
BaseRequestInfo::SuccessBlock qaRaw(const QADonePtr &done)
{
    return [done](RequestOperation *, const ResponseObject &) { ++done->successes; };
}

BaseRequestInfo::ErrorBlock qaFailed(const QADonePtr &done)
{
    return [done](RequestOperation *, const ErrorInfoPtr &error) {
        ++done->errors;
        // Kept so that a failing table row can print the message.
        done->error = error;
    };
}

// Either outcome ends the wait, so a refused request shows up through its error and not as a wait
// for a success that cannot come. Callers must still check which of the two counters moved.
bool qaFinished(const QADonePtr &done)
{
    return waitUntil([done] { return done->successes + done->errors > 0; });
}

AnswerModel::Ptr qaAnswer(qint64 id, qint64 questionId)
{
    auto answer = std::make_shared<AnswerModel>();
    answer->answer_id = id;
    answer->question_id = questionId;
    return answer;
}

} // namespace

class QARequests : public QATest
{
};

// Every endpoint as the service receives it: method, path, and exact query or body.
TEST_F(QARequests, EveryEndpointSendsWhatTheServiceExpects)
{
    // Supplies the ids for most rows: 1003 comes back as id or question_id, and the author 30004
    // as question_author_id when an answer is added.
    auto question = std::make_shared<QuestionModel>();
    question->id = 1003;
    question->author_id = 30004;
    // The table's lambdas capture the managers by reference, so these must be declared before the
    // table and live until its loop ends.
    auto manager = std::make_unique<QuestionManager>();
    manager->question = question;
    auto answers = std::make_unique<AnswerManager>();
    answers->question = question;
    auto comments = std::make_unique<QACommentManager>();
    comments->answer = qaAnswer(5001, 1000);
    auto reply = std::make_shared<QACommentModel>();
    reply->answer_id = 5001;
    reply->comment_id = 7002;
    // Author and replied-to user differ on purpose: the delete row expects reply_user_id=30005, so
    // sending the author 10001 by mistake would fail.
    reply->comment_author_id = 10001;
    reply->reply_user_id = 30005;
    reply->reply_user_name = QStringLiteral("赵磊");
    // The user may delete only what is the user's own.
    qa().answer(5001)->authorId = 10001;
    // The loop needs a reference, since a copy would leave the author of the server's own comment
    // 7002 unchanged.
    for (auto &comment : qa().comments) {
        if (comment.id == 7002)
            comment.authorId = 10001;
    }

    // Order matters here. Follow and like are added before they are removed, and answer 5001 is
    // deleted in the last row because earlier rows fetch it, list its comments, add one and delete
    // one. New rows that need 5001 belong before that delete.
    const struct
    {
        // Also names the row in failure output and is the key for finding the recorded request.
        QString path;
        QByteArray method;
        std::function<void(const QADonePtr &)> send;
        // For GET rows: decoded pairs sorted by key and joined with "&". An empty string means
        // that no parameters may be sent.
        QString query;
        // For POST rows: compact JSON with the keys of each object in alphabetical order.
        QString body;
    } cases[] = {
        {QStringLiteral("question/list"), "GET",
         [&](const QADonePtr &d) { manager->getQuestionListOnSuccessBlock([d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("last_item_id=0&page_count=20"), {}},
        {QStringLiteral("question/get"), "GET",
         [&](const QADonePtr &d) { manager->getQuestionWithQuestionID(QStringLiteral("1003"), [d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("id=1003"), {}},
        {QStringLiteral("question/delete"), "GET",
         [&](const QADonePtr &d) {
             // Uses question 1000 in place of the shared 1003, which later rows still need. The
             // manager is gone once this lambda returns, before the loop starts to wait, so the
             // request has to finish without it.
             auto own = std::make_shared<QuestionModel>();
             own->id = 1000;
             QuestionManager mine;
             mine.question = own;
             mine.deleteQeustionWithSummaryID(QStringLiteral("s1"), qaRaw(d), qaFailed(d));
         },
         QStringLiteral("id=1000&summary_id=s1"), {}},
        {QStringLiteral("question/report"), "GET",
         [&](const QADonePtr &d) { manager->reportQuestionWithSummaryID(QStringLiteral("s2"), qaRaw(d), qaFailed(d)); },
         QStringLiteral("id=1003&summary_id=s2"), {}},
        {QStringLiteral("question/follow/add"), "GET",
         [&](const QADonePtr &d) { manager->followQuestionOnSuccessBlock(qaRaw(d), qaFailed(d)); },
         QStringLiteral("question_id=1003"), {}},
        {QStringLiteral("question/follow/delete"), "GET",
         [&](const QADonePtr &d) { manager->unfollowQuestionOnSuccessBlock(qaRaw(d), qaFailed(d)); },
         QStringLiteral("question_id=1003"), {}},
        {QStringLiteral("question/addInvitee"), "POST",
         [&](const QADonePtr &d) { manager->inviteeUsers({QStringLiteral("30001"), QStringLiteral("30002")}, qaRaw(d), qaFailed(d)); },
         {}, QStringLiteral(R"({"question_id":1003,"receivers":["30001","30002"]})")},
        {QStringLiteral("question/appendQuestion"), "POST",
         [&](const QADonePtr &d) {
             // The id travels as the string "1008" here, while the invitee row above sends
             // question_id as the number 1003. The body comparison tells the two apart.
             auto own = std::make_shared<QuestionModel>();
             own->id = 1008;
             QuestionManager mine;
             mine.question = own;
             mine.appendQuestionWithContent(QStringLiteral("再补充"), qaRaw(d), qaFailed(d));
         },
         {}, QStringLiteral(R"({"content":"再补充","question_id":"1008"})")},
        {QStringLiteral("question/add"), "POST",
         [&](const QADonePtr &d) {
             // The first attachment has the higher store id (8 against 3) and the later name, so a
             // body sorted by either would not match; the given order must be kept.
             auto first = std::make_shared<AttachmentModel>();
             first->filename = QStringLiteral("b.png");
             first->filepath = QStringLiteral("http://p/b.png");
             first->file_store_id = 8;
             auto second = std::make_shared<AttachmentModel>();
             second->filename = QStringLiteral("a.png");
             second->filepath = QStringLiteral("http://p/a.png");
             second->file_store_id = 3;
             // The spaces around the content are expected to reach the server untouched, true
             // becomes is_share_blog 1, and 9000000000 checks that receiver ids are not cut to 32
             // bits.
             QuestionManager::addQuestionWithContent(QStringLiteral(" 为什么天是蓝的 "), true, {first, second},
                                                     QList<qint64>{30001, 9000000000LL},
                                                     [d](const QVariant &) { ++d->successes; }, qaFailed(d));
         },
         {}, QStringLiteral(R"({"attachments":[{"file_store_id":8,"filename":"b.png","filepath":"http://p/b.png"},)"
                            R"({"file_store_id":3,"filename":"a.png","filepath":"http://p/a.png"}],)"
                            R"("content":" 为什么天是蓝的 ","is_share_blog":1,"receivers":[30001,9000000000]})")},
        {QStringLiteral("question/listInvitees"), "GET",
         [&](const QADonePtr &d) {
             // The success callback captures this pointer, which keeps the manager alive after the
             // lambda returns. With nothing loaded yet, the request for more carries no
             // last_item_id.
             auto invitees = std::make_shared<QuestionInviteManager>(QStringLiteral("1003"));
             invitees->getMoreInviteUsersOnSuccess([d, invitees](auto *, auto &) { ++d->successes; }, qaFailed(d));
         },
         QStringLiteral("page_count=20&question_id=1003"), {}},
        {QStringLiteral("question/top"), "GET",
         [&](const QADonePtr &d) { QuestionManager::getHotQAListWithHotQAType(1, [d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("type=week"), {}},
        {QStringLiteral("qaNotice/getNoticeCnt"), "GET",
         [&](const QADonePtr &d) { manager->getQANoticeOnSuccessBlock([d](qint64 count) { ++d->successes; d->value = count; }, qaFailed(d)); },
         QString(), {}},
        {QStringLiteral("qa/answer/list"), "GET",
         [&](const QADonePtr &d) { answers->getAnswerListOnSuccessBlock([d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("cnt=20&index=1&question_id=1003"), {}},
        {QStringLiteral("qa/answer/add"), "POST",
         [&](const QADonePtr &d) { answers->answerWithContent(QStringLiteral("我来答"), {}, [d](const QVariant &) { ++d->successes; }, qaFailed(d)); },
         {}, QStringLiteral(R"({"attachments":[],"content":"我来答","question_author_id":30004,"question_id":1003})")},
        {QStringLiteral("qa/answer/get"), "GET",
         [&](const QADonePtr &d) { answers->getAnswerWithAnswerID(QStringLiteral("5001"), [d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("id=5001"), {}},
        {QStringLiteral("qa/answer/like/add"), "GET",
         [&](const QADonePtr &d) { AnswerManager::likeAnswer(qaAnswer(5002, 1023), qaRaw(d), qaFailed(d)); },
         QStringLiteral("answer_id=5002"), {}},
        {QStringLiteral("qa/answer/like/delete"), "GET",
         [&](const QADonePtr &d) { AnswerManager::unlikeAnswer(qaAnswer(5002, 1023), qaRaw(d), qaFailed(d)); },
         QStringLiteral("answer_id=5002"), {}},
        {QStringLiteral("qa/comment/list"), "GET",
         [&](const QADonePtr &d) { comments->getQACommentListOnSuccessBlock([d](auto *, auto &) { ++d->successes; }, qaFailed(d)); },
         QStringLiteral("answer_id=5001&last_item_id=0&page_count=20"), {}},
        {QStringLiteral("qa/comment/add"), "POST",
         [&](const QADonePtr &d) { comments->commentQAWithContent(QStringLiteral("同意"), std::nullopt, 30002, qaRaw(d), qaFailed(d)); },
         {}, QStringLiteral(R"({"content":"同意","qa_answer_id":5001,"reply_user_id":30002})")},
        {QStringLiteral("qa/comment/delete"), "GET",
         [&](const QADonePtr &d) { QACommentManager::deleteQAComment(reply, qaRaw(d), qaFailed(d)); },
         QStringLiteral("answer_id=5001&comment_id=7002&reply_user_id=30005"), {}},
        {QStringLiteral("qa/answer/delete"), "GET",
         [&](const QADonePtr &d) { AnswerManager::deleteAnswer(qaAnswer(5001, 1000), QString(), qaRaw(d), qaFailed(d)); },
         QStringLiteral("id=5001&question_id=1000"), {}},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.path.toStdString());
        // Each row gets a fresh record; with a shared one, the count left by an earlier row would
        // end the wait at once.
        const auto done = std::make_shared<QADone>();
        item.send(done);
        ASSERT_TRUE(qaFinished(done));
        EXPECT_EQ(done->errors, 0) << (done->error ? done->error->message.toStdString() : std::string());
        const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), item.path);
        // A null pointer means that no request for this path was recorded; stopping here protects
        // the reads below.
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->method, item.method);
        if (item.method == "GET") {
            QUrlQuery query(request->query);
            auto items = query.queryItems(QUrl::FullyDecoded);
            // Sorting makes the check independent of the order in which parameters were added, so
            // the expected text must list its keys alphabetically, as in last_item_id before
            // page_count.
            std::sort(items.begin(), items.end());
            QStringList pairs;
            for (const auto &[key, value] : items)
                pairs.append(key + QLatin1Char('=') + value);
            EXPECT_EQ(pairs.join(QLatin1Char('&')), item.query);
        } else {
            // QJsonObject holds its keys sorted, so the compact text does not depend on insertion
            // order. Arrays keep theirs, so a changed order of receivers or attachments fails.
            EXPECT_EQ(QJsonDocument(lastBody(item.path)).toJson(QJsonDocument::Compact),
                      item.body.toUtf8());
        }
    }
}

TEST_F(QARequests, ActionsAndLaterPagesNeverAnswerFromTheCache)
{
    // The same delete twice: both reach the service.
    for (int i = 0; i < 2; ++i) {
        const auto done = std::make_shared<QADone>();
        AnswerManager::likeAnswer(qaAnswer(5002, 1023), qaRaw(done), qaFailed(done));
        ASSERT_TRUE(qaFinished(done));
        EXPECT_EQ(done->successes, 1);
    }
    // Two successes alone would not prove this, since a cached reply also counts as one. Only the
    // server's own tally shows that both requests arrived.
    EXPECT_EQ(received(QStringLiteral("qa/answer/like/add")), 2);

    // Nothing is sent here. Pages count from 1, so index 2 is a continuation and index 1 is not.
    auto later = AnswerListReqInfo::create();
    later->index = 2;
    EXPECT_TRUE(later->isContinuationPage());
    later->index = 1;
    EXPECT_FALSE(later->isContinuationPage());

    auto hot = HotQAReqInfo::create();
    // Type 1 goes out as "week" in the table above; type 3 must leave the parameter out
    // altogether.
    hot->setHotQAType(3);
    EXPECT_FALSE(hot->params().contains(QStringLiteral("type")));
}

TEST_F(QARequests, NoticeCountWithoutCountIsZero)
{
    // Answers with an empty object, a well-formed reply that lacks the count, so the number has to
    // come from the client side.
    server().route(QStringLiteral("training"), "GET", QStringLiteral("qaNotice/getNoticeCnt"),
                   [](const DevRequest &) { return DevResponse::json(QJsonObject{}); });
    const auto done = std::make_shared<QADone>();
    QuestionManager manager;
    manager.getQANoticeOnSuccessBlock([done](qint64 count) { ++done->successes; done->value = count; }, qaFailed(done));
    ASSERT_TRUE(qaFinished(done));
    EXPECT_EQ(done->value.toLongLong(), 0);
}
