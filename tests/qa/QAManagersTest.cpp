/*
 * Runs the question, answer and comment managers and the picture upload batch against the
 * development server, with faults and delays set through `qa()`. Callbacks write into a shared
 * record, the test waits until a success or an error is counted, and then compares the record with
 * the manager's paging state and with the requests the server received. The records are held by
 * shared pointers, so a callback that comes after the wait still writes to a live object.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "core/net/CommonErrorResInfo.h"
#include "qa/data/AnswerManager.h"
#include "qa/data/QACommentManager.h"
#include "qa/data/QAImageUploadBatch.h"
#include "qa/data/QuestionManager.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// The outcome of one page request. Successes and errors are counted, not flagged, so a callback
// that runs twice can be noticed.
template<class T>
struct QAPage
{
    int successes = 0;
    int errors = 0;
    QList<std::shared_ptr<T>> rows;
    ErrorInfoPtr error;
};

template<class T>
std::function<void(RequestOperation *, const QList<std::shared_ptr<T>> &)> qaRows(const std::shared_ptr<QAPage<T>> &page)
{
    return [page](RequestOperation *, const QList<std::shared_ptr<T>> &rows) {
        ++page->successes;
        page->rows = rows;
    };
}

template<class T>
BaseRequestInfo::ErrorBlock qaPageFailed(const std::shared_ptr<QAPage<T>> &page)
{
    return [page](RequestOperation *, const ErrorInfoPtr &error) {
        ++page->errors;
        page->error = error;
    };
}

template<class T>
bool qaPageDone(const std::shared_ptr<QAPage<T>> &page)
{
    // Ends on either outcome, so a true result only means that the request finished; the caller
    // still has to check which way.
    return waitUntil([page] { return page->successes + page->errors > 0; });
}

// What a class-level post ended with.
struct QAPost
{
    int successes = 0;
    int errors = 0;
    QVariant id;
    ErrorInfoPtr error;
    QList<std::pair<quint64, quint64>> progress;
};

} // namespace

class QAManagers : public QATest
{
};

// The sample board shows this user 26 questions: a full page of 20, then 6. The id of the last row
// received is the key for the next page, so it may move only when a page has arrived.
TEST_F(QAManagers, QuestionPagesMoveOnlyOnSuccess)
{
    QuestionManager manager;
    auto first = std::make_shared<QAPage<QuestionModel>>();
    manager.getQuestionListOnSuccessBlock(qaRows(first), qaPageFailed(first));
    ASSERT_TRUE(qaPageDone(first));
    ASSERT_EQ(first->rows.size(), 20);
    EXPECT_TRUE(manager.hasMoreData);
    EXPECT_EQ(manager.lastItemID, first->rows.last()->id);

    // The server answers this path with status 500 until the entry is cleared.
    qa().failingPaths.insert(QStringLiteral("question/list"), 500);
    auto failed = std::make_shared<QAPage<QuestionModel>>();
    manager.getQuestionListOnSuccessBlock(qaRows(failed), qaPageFailed(failed));
    ASSERT_TRUE(qaPageDone(failed));
    EXPECT_EQ(failed->errors, 1);
    // Had the failed request moved the key, the retry would skip questions.
    EXPECT_EQ(manager.lastItemID, first->rows.last()->id);

    qa().failingPaths.clear();
    auto second = std::make_shared<QAPage<QuestionModel>>();
    // The same call serves first and later pages; the key kept in the manager decides which one is
    // asked for.
    manager.getQuestionListOnSuccessBlock(qaRows(second), qaPageFailed(second));
    ASSERT_TRUE(qaPageDone(second));
    EXPECT_EQ(lastQuery(QStringLiteral("question/list")).queryItemValue(QStringLiteral("last_item_id")),
              QString::number(first->rows.last()->id));
    EXPECT_EQ(second->rows.size(), 6);
    EXPECT_FALSE(manager.hasMoreData);

    // Nineteen on a page means there are no more; an empty page clears the key.
    keepFirstTenantQuestions(19);
    // Without a reset the next request would continue after the old key instead of starting at the
    // top.
    manager.reset();
    auto nineteen = std::make_shared<QAPage<QuestionModel>>();
    manager.getQuestionListOnSuccessBlock(qaRows(nineteen), qaPageFailed(nineteen));
    ASSERT_TRUE(qaPageDone(nineteen));
    EXPECT_EQ(nineteen->rows.size(), 19);
    EXPECT_FALSE(manager.hasMoreData);
    qa().questions.clear();
    manager.reset();
    auto none = std::make_shared<QAPage<QuestionModel>>();
    manager.getQuestionListOnSuccessBlock(qaRows(none), qaPageFailed(none));
    ASSERT_TRUE(qaPageDone(none));
    EXPECT_FALSE(manager.lastItemID);
}

TEST_F(QAManagers, AFailedAnswerPageIsAskedAgain)
{
    AnswerManager manager;
    // Only the id is set, no question object, and both the first and the following page have to
    // work from it.
    manager.questionID = QStringLiteral("1003");
    auto first = std::make_shared<QAPage<AnswerModel>>();
    manager.getAnswerListOnSuccessBlock(qaRows(first), qaPageFailed(first));
    ASSERT_TRUE(qaPageDone(first));
    EXPECT_EQ(first->rows.size(), 20);
    EXPECT_TRUE(manager.hasMoreData);

    qa().failingPaths.insert(QStringLiteral("qa/answer/list"), 500);
    auto failed = std::make_shared<QAPage<AnswerModel>>();
    manager.getMoreAnswerListOnSuccess(qaRows(failed), qaPageFailed(failed));
    ASSERT_TRUE(qaPageDone(failed));
    // Answers are paged by number. The index stays at 1 after the failure, so the retry below asks
    // for page 2 again and gets the remaining 5 of 25 instead of skipping to page 3.
    EXPECT_EQ(manager.index, 1);

    qa().failingPaths.clear();
    auto second = std::make_shared<QAPage<AnswerModel>>();
    manager.getMoreAnswerListOnSuccess(qaRows(second), qaPageFailed(second));
    ASSERT_TRUE(qaPageDone(second));
    // The next page names the question too, though the manager holds only its id.
    const QUrlQuery query = lastQuery(QStringLiteral("qa/answer/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("index")), QStringLiteral("2"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("question_id")), QStringLiteral("1003"));
    EXPECT_EQ(second->rows.size(), 5);
    EXPECT_FALSE(manager.hasMoreData);
}

TEST_F(QAManagers, CommentPagesFollowTheLastComment)
{
    // An answer with 23 comments.
    for (int i = 0; i < 21; ++i)
        qa().comments.append({9100 + i, 5001, 30001, QStringLiteral("评论%1").arg(i), QDateTime::currentDateTime(),
                              std::nullopt, std::nullopt});
    // The sample answer already has two comments, and the 21 added make 23: one page of 20 and one
    // of 3.
    QACommentManager manager;
    manager.answer->answer_id = 5001;
    auto first = std::make_shared<QAPage<QACommentModel>>();
    manager.getQACommentListOnSuccessBlock(qaRows(first), qaPageFailed(first));
    ASSERT_TRUE(qaPageDone(first));
    ASSERT_EQ(first->rows.size(), 20);
    EXPECT_EQ(manager.lastItemID, first->rows.last()->comment_id);
    // This manager was given only an answer, so the request must not carry a summary key at all,
    // not even an empty one.
    EXPECT_FALSE(lastQuery(QStringLiteral("qa/comment/list")).hasQueryItem(QStringLiteral("summary_id")));
    auto more = std::make_shared<QAPage<QACommentModel>>();
    manager.getMoreQACommentListOnScuucessBlock(qaRows(more), qaPageFailed(more));
    ASSERT_TRUE(qaPageDone(more));
    EXPECT_EQ(more->rows.size(), 3);
    EXPECT_FALSE(manager.hasMoreData);
}

// The class-level post waits for every upload; one failure posts nothing and calls back once.
TEST_F(QAManagers, ClassPostWithAFailingUploadPostsNothing)
{
    // Uploads are numbered from 1 as they arrive. The second fails while the first is still held
    // back, so an error reported at once would come before the first upload had finished.
    qa().failingUploads = {2};
    qa().uploadDelays = {{1, 300}};
    auto post = std::make_shared<QAPost>();
    QuestionManager::addQuestionWithContent(
        QStringLiteral("课程里的问题"), {picture(0), picture(1), picture(2)}, QList<qint64>{}, false,
        [post](quint64 done, quint64 total) { post->progress.append({done, total}); },
        [post](const QVariant &id) {
            ++post->successes;
            post->id = id;
        },
        [post](RequestOperation *, const ErrorInfoPtr &error) {
            ++post->errors;
            post->error = error;
        });
    ASSERT_TRUE(waitUntil([post] { return post->errors + post->successes > 0; }));
    // All three uploads must have reached the server, and pending events must have run, before the
    // counts mean anything; a second error callback could otherwise arrive after the check.
    ASSERT_TRUE(waitUntil([this] { return qa().uploadsReceived == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(post->errors, 1);
    EXPECT_EQ(post->successes, 0);
    EXPECT_EQ(post->error->message, QStringLiteral("图片保存失败"));
    EXPECT_EQ(received(QStringLiteral("question/add")), 0);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 1);
    // The two uploads that succeeded each reported progress; the failed one did not.
    EXPECT_EQ(post->progress.size(), 2);
}

TEST_F(QAManagers, PicturesArePostedInTheOrderChosen)
{
    // The first picture answers last.
    qa().uploadDelays = {{1, 400}, {2, 150}};
    qa().uploadsWithoutStoreId = {3};
    auto post = std::make_shared<QAPost>();
    QuestionManager::addQuestionWithContent(
        QStringLiteral("三张图片的问题"), {picture(0), picture(1), picture(2)}, std::nullopt, false,
        [post](quint64 done, quint64 total) { post->progress.append({done, total}); },
        [post](const QVariant &id) {
            ++post->successes;
            post->id = id;
        },
        [post](RequestOperation *, const ErrorInfoPtr &) { ++post->errors; });
    ASSERT_TRUE(waitUntil([post] { return post->errors + post->successes > 0; }));
    EXPECT_EQ(post->successes, 1);
    EXPECT_EQ(post->progress.last(), std::make_pair(quint64(3), quint64(3)));
    const QJsonObject body = lastBody(QStringLiteral("question/add"));
    // No receiver list was given, so the key is left out of the body altogether.
    EXPECT_FALSE(body.contains(QStringLiteral("receivers")));
    const QJsonArray attachments = body.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 3);
    // Uploads arrive in the order they were started; each picture keeps its slot.
    QList<QImage> stored;
    for (const QJsonValue &item : attachments) {
        const QString path = item.toObject().value(QStringLiteral("filepath")).toString();
        // The picture's id is the file name without its extension: a path ending in "/12.png"
        // gives 12, which finds the bytes the server stored.
        const qint64 id = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toLongLong();
        stored.append(QImage::fromData(qa().pictures.value(id).data));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored.at(i).pixel(0, 0), picture(i).pixel(0, 0)) << i;
    // The picture stored without a storage id is still sent.
    int withoutStoreId = 0;
    for (const QJsonValue &item : attachments)
        withoutStoreId += item.toObject().value(QStringLiteral("file_store_id")).toInteger() == 0 ? 1 : 0;
    // A missing storage id reads as 0. Exactly one attachment has it, so this kind of post keeps
    // the picture that the board's rules below would reject.
    EXPECT_EQ(withoutStoreId, 1);
    // The server keeps its newest question first, so the id handed to the caller must be that of
    // the first entry.
    EXPECT_EQ(post->id.toLongLong(), qa().questions.first().id);
}

// The board's rules: a picture stored without a storage id fails the batch at once and
// cancels the uploads still under way.
TEST_F(QAManagers, BoardBatchStopsAtTheFirstBadUpload)
{
    // The first upload comes back without a storage id while the other two are held for 800, so
    // the failure is reported while both are still running.
    qa().uploadsWithoutStoreId = {1};
    qa().uploadDelays = {{2, 800}, {3, 800}};
    QAImageUploadBatch::Options options;
    options.requireStoreId = true;
    options.cancelOnFailure = true;
    auto post = std::make_shared<QAPost>();
    QAImageUploadBatch::start(
        {picture(0), picture(1), picture(2)}, options, {}, [post](const QList<AttachmentModel::Ptr> &) { ++post->successes; },
        [post](RequestOperation *, const ErrorInfoPtr &error) {
            ++post->errors;
            post->error = error;
        });
    ASSERT_TRUE(waitUntil([post] { return post->errors + post->successes > 0; }));
    EXPECT_EQ(post->errors, 1);
    EXPECT_EQ(post->error->message, QStringLiteral("图片上传失败"));
    // The cancelled uploads never call back.
    const int before = post->errors + post->successes;
    // The wait is expected to run out. At 1200 it outlasts the 800 delay, so an upload that had
    // not been cancelled would have had time to call back.
    EXPECT_FALSE(waitUntil([post, before] { return post->errors + post->successes > before; }, 1200));
}
