/*
 * Exercises the personal pages' data layer against the development server, whose state and
 * received requests the tests read directly. A case usually logs the sample user in, calls a
 * manager with lambdas that write to local variables, and waits until one of them has been set.
 * The outcome is then compared on both sides: what the manager returned or kept as paging state,
 * and what went over the wire or into the server's stores. The first case needs neither login nor
 * server, since it only maps JSON to a model.
 */
#include "PersonalFixture.h"

#include "DevServer.h"
#include "core/account/UserDetailResInfo.h"
#include "core/model/JRNJSONAdapter.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PersonalDevData.h"
#include "endpoints/QAServerStore.h"
#include "home/data/FeedbackManager.h"
#include "home/data/FeedbackModel.h"
#include "qa/data/HomePageModel.h"
#include "qa/data/HomtPageManager.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// What one paged call of the feedback manager ended with.
struct FeedbackPageResult
{
    // The optional keeps an answer with no rows apart from no answer yet, so done() is true for an
    // empty page as well.
    std::optional<QList<FeedbackModel::Ptr>> rows;
    ErrorInfoPtr error;
    bool done() const { return rows.has_value() || error; }
};

// Runs one paging step to its end. The callbacks hold the result by shared pointer, so one that
// fires after the wait has run out still writes to a live object and not to a stack frame that is
// gone.
std::shared_ptr<FeedbackPageResult> fetchFeedbackPage(FeedbackManager &manager, bool first)
{
    auto page = std::make_shared<FeedbackPageResult>();
    auto onRows = [page](RequestOperation *, const QList<FeedbackModel::Ptr> &rows) { page->rows = rows; };
    auto onError = [page](RequestOperation *, const ErrorInfoPtr &error) { page->error = error; };
    if (first)
        manager.getFeedbackListOnSuccess(onRows, onError);
    else
        manager.getMoreFeedbackListOnSuccess(onRows, onError);
    // A function that returns a value cannot use ASSERT_TRUE. If the wait runs out, the page comes
    // back with neither rows nor error, and the caller's own check of rows stops the test.
    EXPECT_TRUE(waitUntil([page] { return page->done(); }));
    return page;
}

} // namespace

TEST(FeedbackRecord, ReadsTheStateAsHandledOnlyForOne)
{
    // Text and number must read alike: "1" and 1 both give 1. "2", the empty text and null all
    // give 0, so the mapping asks whether the value equals one, not whether it is nonzero.
    const struct
    {
        QJsonValue state;
        qint64 read;
    } cases[] = {{"1", 1}, {"0", 0}, {1, 1}, {"2", 0}, {"", 0}, {QJsonValue::Null, 0}, {QJsonValue(), 0}};
    for (const auto &c : cases) {
        QJsonObject json{{"user_feedback_id", 7}, {"user_feedback_time", "2016-03-18 09:30:05"}};
        if (!c.state.isUndefined())
            json.insert(QStringLiteral("user_feedback_state"), c.state);
        const auto feedback = JRNJSONAdapter::modelOfClass<FeedbackModel>(json);
        ASSERT_TRUE(feedback);
        EXPECT_EQ(feedback->user_feedback_state, c.read) << QJsonDocument(json).toJson().constData();
        EXPECT_EQ(feedback->user_feedback_time, QDateTime(QDate(2016, 3, 18), QTime(9, 30, 5)));
        // The JSON has no reply time, and that must leave the date invalid instead of filling in
        // some default moment.
        EXPECT_FALSE(feedback->user_feedback_reply_time.isValid());
    }
}

TEST_F(PersonalTest, HomePageSummaryAndDetailPerUser)
{
    loginLi();
    HomtPageManager *manager = HomtPageManager::shareInstance();
    HomePageModel::Ptr own;
    manager->fetchHomePageInfo(QStringLiteral("10001"), [&](RequestOperation *, const HomePageModel::Ptr &summary) { own = summary; }, nullptr);
    // No error callback is passed, so a failed fetch shows up here as a wait that runs out.
    ASSERT_TRUE(waitUntil([&] { return own != nullptr; }));
    EXPECT_EQ(accountQuery(QStringLiteral("account/getHomePageInfo")).queryItemValue(QStringLiteral("user_id")), QStringLiteral("10001"));
    EXPECT_EQ(own->person_name, QStringLiteral("李雷"));
    EXPECT_EQ(own->personal_signature, QStringLiteral("每天进步一点点"));
    // A member of the Q&A community: the praises their answers received there.
    EXPECT_EQ(own->liked_count.toLongLong(), Endpoints::qaStore(server()).homePageCounts(10001).value(QStringLiteral("liked_count")).toInteger());
    EXPECT_FALSE(own->header_url.isEmpty());

    // A colleague whose page leaves the counts out: they stay absent, not 0.
    HomePageModel::Ptr zhao;
    manager->fetchHomePageInfo(QStringLiteral("10004"), [&](RequestOperation *, const HomePageModel::Ptr &summary) { zhao = summary; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return zhao != nullptr; }));
    // A count of 0 from the service would make a valid value, so validity is what separates "not
    // told" from "none".
    EXPECT_FALSE(zhao->answer_count.isValid());
    EXPECT_FALSE(zhao->my_focus_count.isValid());
    EXPECT_TRUE(zhao->header_url.isEmpty()) << "no photo: the caller's placeholder";

    UserDetailResInfo::Ptr zhang;
    manager->fetchHomePageDetail(QStringLiteral("10003"), [&](RequestOperation *, const UserDetailResInfo::Ptr &detail) { zhang = detail; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return zhang != nullptr; }));
    EXPECT_EQ(zhang->person_name, QStringLiteral("张伟"));
    EXPECT_TRUE(zhang->personal_signature.isEmpty());
    EXPECT_FALSE(zhang->header_url.isEmpty());

    // Nobody: the error callback; no id at all is left out of the request.
    ErrorInfoPtr error;
    manager->fetchHomePageDetail(QString(), nullptr, [&](RequestOperation *, const ErrorInfoPtr &failure) { error = failure; });
    ASSERT_TRUE(waitUntil([&] { return error != nullptr; }));
    EXPECT_EQ(error->message, QStringLiteral("用户不存在"));
    EXPECT_FALSE(accountQuery(QStringLiteral("account/getHomePageDetailInfo")).hasQueryItem(QStringLiteral("user_id")));
}

TEST_F(PersonalTest, SavedSignatureReachesTheProfileAndTheMicroblog)
{
    loginLi();
    const QString path = QStringLiteral("account/addSignature");
    // The store may already hold sample posts, so the checks below work with growth from this
    // number and not with absolute counts.
    const qsizetype postsBefore = Endpoints::blogStore(server()).posts.size();
    const struct
    {
        QString sign;
        bool share;
        qsizetype newPosts;
    } cases[] = {{QStringLiteral("学无止境"), true, 1}, {QStringLiteral("温故知新"), false, 0}, {QString(), false, 0}};
    int sent = 0;
    // Running expectation over the loop: only the first case shares, so it goes to postsBefore + 1
    // and stays there for the other two saves.
    qsizetype posts = postsBefore;
    for (const auto &c : cases) {
        bool saved = false;
        HomtPageManager::shareInstance()->saveSign(c.sign, c.share, [&](RequestOperation *, const ResponseObject &) { saved = true; }, nullptr);
        ASSERT_TRUE(waitUntil([&] { return saved; }));
        ++sent;
        const QJsonObject body = lastAccountBody(path);
        // toString() gives an empty text for a missing or null key too, so without the type check
        // the third case would pass even if the content had been left out.
        EXPECT_TRUE(body.value(QStringLiteral("content")).isString()) << "an emptied signature goes as text";
        EXPECT_EQ(body.value(QStringLiteral("content")).toString(), c.sign);
        EXPECT_EQ(body.value(QStringLiteral("is_share_blog")), QJsonValue(c.share));
        // The signature is held twice on the server, in the user's profile and in the blog store's
        // author, and one save has to reach both.
        EXPECT_EQ(profileOf(10001).value(QStringLiteral("personal_signature")).toString(), c.sign);
        EXPECT_EQ(Endpoints::blogStore(server()).author(10001)->signature, c.sign);
        posts += c.share ? 1 : 0;
        EXPECT_EQ(Endpoints::blogStore(server()).posts.size(), posts);
    }
    // Three saves make three requests: the empty signature is sent as well, and none is sent
    // twice.
    EXPECT_EQ(received(path), sent);
}

TEST_F(PersonalTest, FeedbackGoesWithTheWireNameOfItsKind)
{
    loginLi();
    const QString path = QStringLiteral("userfeedback/add");
    // Kinds are numbered from 1 and this array from 0, so kind 3 is compared with kinds[2],
    // "consultingOrComplaints".
    const QString kinds[] = {QStringLiteral("functionOrIssue"), QStringLiteral("optimizationOrSuggestions"),
                             QStringLiteral("consultingOrComplaints"), QStringLiteral("other")};
    for (int kind = 1; kind <= 4; ++kind) {
        bool sent = false;
        FeedbackManager::addFeedbackWithContent(QStringLiteral("  第%1条  ").arg(kind), kind,
                                                [&](RequestOperation *, const ResponseObject &) { sent = true; }, nullptr);
        ASSERT_TRUE(waitUntil([&] { return sent; }));
        const QJsonObject body = lastAccountBody(path);
        EXPECT_EQ(body.value(QStringLiteral("type")).toString(), kinds[kind - 1]);
        EXPECT_EQ(body.value(QStringLiteral("content")).toString(), QStringLiteral("  第%1条  ").arg(kind)) << "as typed";
    }
    // Kind 4 was sent last, so finding "other" at the front means the store puts the newest entry
    // first.
    EXPECT_EQ(personalData()->feedback.value(10001).first().value(QStringLiteral("type")).toString(), QStringLiteral("other"));

    // A kind without a wire name leaves the key out, and the service refuses it.
    ErrorInfoPtr error;
    FeedbackManager::addFeedbackWithContent(QStringLiteral("?"), 9, nullptr,
                                            [&](RequestOperation *, const ErrorInfoPtr &failure) { error = failure; });
    ASSERT_TRUE(waitUntil([&] { return error != nullptr; }));
    EXPECT_FALSE(lastAccountBody(path).contains(QStringLiteral("type")));
}

// The sample history is read in two steps: a full page of 20 that ends at id 1004, then the three
// rows 1003 to 1001. Ids fall from page to page, and the last id of a page is the cursor for the
// next.
TEST_F(PersonalTest, FeedbackHistoryPagesByTheLastIdAndMovesOnlyOnSuccess)
{
    loginLi();
    const QString path = QStringLiteral("userfeedback/listFeedBackByCreateBy");
    // One manager serves the whole test because lastID and hasMoreData are its own fields; a new
    // one would start without a cursor.
    FeedbackManager manager;
    auto first = fetchFeedbackPage(manager, true);
    ASSERT_TRUE(first->rows);
    EXPECT_EQ(first->rows->size(), 20);
    EXPECT_TRUE(manager.hasMoreData);
    EXPECT_EQ(manager.lastID, QStringLiteral("1004"));
    QUrlQuery asked = accountQuery(path);
    // A first page has no cursor to send, so that key is missing altogether, while item_id still
    // goes as 0.
    EXPECT_FALSE(asked.hasQueryItem(QStringLiteral("last_item_id")));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("item_id")), QStringLiteral("0"));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));

    // A failed next page keeps the cursor: the same page is asked for again.
    faults().setFault(path, CourseDevData::FaultKind::ServerError);
    auto failed = fetchFeedbackPage(manager, false);
    EXPECT_TRUE(failed->error);
    EXPECT_EQ(manager.lastID, QStringLiteral("1004"));
    EXPECT_TRUE(manager.hasMoreData);
    // The fault has to be lifted before the retry, or the same path would fail again.
    faults().clearFaults();

    auto next = fetchFeedbackPage(manager, false);
    ASSERT_TRUE(next->rows);
    EXPECT_EQ(accountQuery(path).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("1004"));
    EXPECT_EQ(next->rows->size(), 3);
    // Three rows are fewer than the 20 asked for, which is how the manager knows the end has been
    // reached.
    EXPECT_FALSE(manager.hasMoreData);
    EXPECT_EQ(manager.lastID, QStringLiteral("1001"));

    // Asking on although hasMoreData is false is still answered, and having no rows counts as
    // success, not as an error.
    auto empty = fetchFeedbackPage(manager, false);
    ASSERT_TRUE(empty->rows);
    EXPECT_TRUE(empty->rows->isEmpty());
    EXPECT_TRUE(manager.lastID.isNull()) << "an empty page leaves no cursor";

    // Pages of 19 and 20 rows: only a full one promises more.
    for (const int count : {19, 20}) {
        personalData()->fillFeedback(10001, 1100, count);
        // The first page is the same request as before, so a stored answer could bring back the
        // old rows in place of the ones just filled in.
        AnswerCache::clear();
        auto page = fetchFeedbackPage(manager, true);
        ASSERT_TRUE(page->rows);
        EXPECT_EQ(page->rows->size(), count);
        // With exactly 20 rows nothing is left on the server, yet the flag is true: a full page is
        // the only hint the manager goes by, at the price of one more request that comes back
        // empty.
        EXPECT_EQ(manager.hasMoreData, count == 20) << count;
    }
}
