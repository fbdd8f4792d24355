/*
 * Runs the open course managers against the development server and checks both what they hand back
 * and what they sent. The page() helper turns a callback request into a blocking step, so a test
 * can fetch a page, read the last query for its path and then look at the manager's paging state.
 * Three ways of paging are covered: by page number, by the last row's time and by the last
 * favourite id. The managers are shared instances that remember their position between calls, so
 * the order of the steps within a test matters.
 */
#include "TrainingFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "training/data/OpenCourseCollectedManager.h"
#include "training/data/OpenCourseCollectedModel.h"
#include "training/data/OpenCourseHistoryManager.h"
#include "training/data/OpenCourseHotManager.h"
#include "training/data/OpenCourseManager.h"
#include "training/data/OpenCourseModel.h"
#include "training/data/OpenCourseNewManager.h"
#include "training/data/OpenCourseNewTopManager.h"
#include "training/data/OpenCoursePageModel.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Rows = CourseRecordListManager::Rows;
using PageCall = std::function<void(CourseRecordListManager::PageSuccess, CourseRecordListManager::Error)>;

// The outcome of one page call. Both callbacks set done, so after a failure done and failed are
// both true and rows stays empty.
struct Page
{
    bool done = false;
    bool failed = false;
    Rows rows;
};

} // namespace

class OpenCourseData : public TrainingTest
{
protected:
    // Runs a page call until its first answer has come and the service has heard it.
    Page page(const QString &path, const PageCall &call)
    {
        // Taken before the call, so that an earlier request to the same path cannot satisfy the
        // wait below.
        const int before = trainingCount(path);
        // Shared with both callbacks, so an answer that comes after the wait has given up still
        // writes to a living object.
        auto result = std::make_shared<Page>();
        call(
            [result](RequestOperation *, const Rows &rows) {
                result->rows = rows;
                result->done = true;
            },
            [result](RequestOperation *, const ErrorInfoPtr &) {
                result->failed = true;
                result->done = true;
            });
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. After a timeout with no answer the caller gets a Page with no rows and failed
        // still false.
        EXPECT_TRUE(waitUntil([&] { return result->done && trainingCount(path) > before; })) << path.toStdString();
        return *result;
    }
};

TEST_F(OpenCourseData, CatalogListsPageByNumberAndAskAFailedPageAgain)
{
    loginLi();
    // One entry for each catalog list, so that the same steps run against both managers. The
    // entries wrap the differently named fetch methods in one signature.
    const struct
    {
        const char *path;
        std::shared_ptr<OpenCourseCatalogManager> manager;
        std::function<void(const QString &, CourseRecordListManager::PageSuccess, CourseRecordListManager::Error)> first;
        std::function<void(const QString &, CourseRecordListManager::PageSuccess, CourseRecordListManager::Error)> next;
    } lists[] = {
        {"openCourse/catalog/newest", OpenCourseNewManager::shareInstance(),
         [](auto code, auto s, auto e) { OpenCourseNewManager::shareInstance()->fetchCourseNewList(code, s, e); },
         [](auto code, auto s, auto e) { OpenCourseNewManager::shareInstance()->fetchMoreCourseNewList(code, s, e); }},
        {"openCourse/catalog/hotlist", OpenCourseHotManager::shareInstance(),
         [](auto code, auto s, auto e) { OpenCourseHotManager::shareInstance()->fetchCourseHotList(code, s, e); },
         [](auto code, auto s, auto e) { OpenCourseHotManager::shareInstance()->fetchMoreCourseHotList(code, s, e); }},
    };
    for (const auto &list : lists) {
        const QString path = QString::fromLatin1(list.path);
        auto first = [&](const QString &code) {
            return page(path, [&](auto s, auto e) { list.first(code, s, e); });
        };
        // Passes a null type code whatever the first page was asked with. The checks after a next
        // page therefore look at the page number and not at the type.
        auto next = [&] { return page(path, [&](auto s, auto e) { list.next(QString(), s, e); }); };

        Page one = first(QString());
        // 20 rows is the page_count sent, so a full page leaves hasMoreData true. The short third
        // page below turns it off.
        EXPECT_EQ(one.rows.size(), 20) << list.path;
        EXPECT_TRUE(list.manager->hasMoreData);
        QUrlQuery sent = lastQuery(path);
        EXPECT_EQ(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        EXPECT_EQ(sent.queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
        EXPECT_FALSE(sent.hasQueryItem(QStringLiteral("course_type_code"))) << "no type, no key";

        next();
        EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        const Page third = next();
        EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
        EXPECT_LT(third.rows.size(), 20);
        EXPECT_FALSE(list.manager->hasMoreData);

        // The manager stands at page 3 here. Asking for a first page must take the number back to
        // 1, not on to 4.
        first(QStringLiteral("GL"));
        sent = lastQuery(path);
        EXPECT_EQ(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1")) << "a first page after two next pages";
        EXPECT_EQ(sent.queryItemValue(QStringLiteral("course_type_code")), QStringLiteral("GL"));

        // The page number may move on only when an answer succeeds. Here page() is 1, the request
        // for page 2 fails and page() stays 1, so the next call asks for 2 again and then page()
        // becomes 2. Counting up before the answer would skip a page after a failure.
        faults().setFault(path, CourseDevData::FaultKind::ServerError);
        EXPECT_TRUE(next().failed);
        EXPECT_EQ(list.manager->page(), 1);
        faults().clearFaults();
        EXPECT_FALSE(next().failed);
        EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("page")), QStringLiteral("2")) << "the failed page again";
        EXPECT_EQ(list.manager->page(), 2);
    }
}

TEST_F(OpenCourseData, TimeListsSendTheLastTimeBackVerbatimAndStartOverAfterAnEmptyPage)
{
    loginLi();
    // A date, a space and a time with exactly three digits of milliseconds. The key is compared as
    // text further down, so a manager that parsed it and wrote it back without the milliseconds
    // would fail.
    const QRegularExpression milliseconds(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"));
    const struct
    {
        const char *path;
        std::shared_ptr<OpenCourseTimeListManager> manager;
        PageCall first;
        PageCall next;
        // The sizes of the pages after the first, to the empty one.
        QList<int> later;
    } lists[] = {
        {"openCourse/newTop", OpenCourseNewTopManager::shareInstance(),
         [](auto s, auto e) { OpenCourseNewTopManager::shareInstance()->fetchNewTopListOnSuccess(s, e); },
         [](auto s, auto e) { OpenCourseNewTopManager::shareInstance()->fetchMoreNewTopListOnSuccess(s, e); },
         {20, 6, 0}},
        {"openCourse/history/list", OpenCourseHistoryManager::shareInstance(),
         [](auto s, auto e) { OpenCourseHistoryManager::shareInstance()->fetchOpenCourseHistoryListOnSuccess(s, e); },
         [](auto s, auto e) { OpenCourseHistoryManager::shareInstance()->fetchMoreOpenCourseHistoryListOnSuccess(s, e); },
         {3, 0}},
    };
    // For openCourse/newTop the pages hold 20, 20, 6 and 0 rows, and for openCourse/history/list
    // 20, 3 and 0. A next page is fetched even after a short page has set hasMoreData to false,
    // and page() waits for that request to reach the service, so the flag does not block the call.
    for (const auto &list : lists) {
        const QString path = QString::fromLatin1(list.path);
        const Page first = page(path, list.first);
        ASSERT_EQ(first.rows.size(), 20) << list.path;
        EXPECT_FALSE(lastQuery(path).hasQueryItem(QStringLiteral("last_item_time")));
        // Holds the key that the next request must carry. It moves to the last row of each page as
        // the loop goes on.
        QString last = first.rows.last()->value(QStringLiteral("item_time")).toString();
        EXPECT_TRUE(milliseconds.match(last).hasMatch()) << last.toStdString();
        EXPECT_EQ(list.manager->lastItemTime, last);
        for (int size : list.later) {
            const Page more = page(path, list.next);
            // Fully decoded, so that percent-encoding of characters in the time cannot make equal
            // keys look different.
            EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("last_item_time"), QUrl::FullyDecoded), last)
                << "milliseconds and all";
            ASSERT_EQ(more.rows.size(), size) << list.path;
            EXPECT_EQ(list.manager->hasMoreData, size == 20);
            // An empty page has no last row to read, so the key becomes a null string. That size
            // ends both lists, so the null key is never compared with a query.
            last = size ? more.rows.last()->value(QStringLiteral("item_time")).toString() : QString();
        }
        EXPECT_TRUE(list.manager->lastItemTime.isNull()) << "an empty page leaves no key";
        // Without a key, a next-page call sends the same kind of request as a first-page call.
        page(path, list.next);
        EXPECT_FALSE(lastQuery(path).hasQueryItem(QStringLiteral("last_item_time"))) << "so the first page comes again";
    }
}

TEST_F(OpenCourseData, FavouritesPageByTheLastFavouriteIdWhateverItsGaps)
{
    loginLi();
    const QString path = QStringLiteral("openCourse/favor/list");
    const auto manager = OpenCourseCollectedManager::shareInstance();
    const Page first = page(path, [&](auto s, auto e) { manager->fetchCourseCollectedListOnSuccess(s, e); });
    ASSERT_EQ(first.rows.size(), 20);
    // This list sends its key on the first page too, with 0 for none, whereas the time lists leave
    // theirs out.
    EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
    // The rows come as the general record type, and the cast reaches the favourite's own item_id.
    // The check after it stops the test before a null pointer is used.
    const auto last = std::dynamic_pointer_cast<OpenCourseCollectedModel>(first.rows.last());
    ASSERT_TRUE(last);
    EXPECT_EQ(manager->lastItemID, last->item_id);
    const Page more = page(path, [&](auto s, auto e) { manager->fetchMoreCourseCollectedListOnSuccess(s, e); });
    EXPECT_EQ(lastQuery(path).queryItemValue(QStringLiteral("last_item_id")), QString::number(last->item_id));
    // 21 favourites in all: 20 on the first page and 1 on the second, which is short and so ends
    // the list.
    EXPECT_EQ(more.rows.size(), 1);
    EXPECT_FALSE(manager->hasMoreData);

    // Another user's list starts afresh, and an empty one keeps no key.
    logout(UserModel::currentUser());
    loginWang();
    // The same shared manager still served the previous user's list a moment ago. A key of 0
    // afterwards shows that nothing of that position was carried over.
    const Page none = page(path, [&](auto s, auto e) { manager->fetchCourseCollectedListOnSuccess(s, e); });
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(manager->lastItemID, 0);
    EXPECT_FALSE(manager->hasMoreData);
}

TEST_F(OpenCourseData, ElectivesRequestsMapThePageAndLeaveOutTheCoursesShown)
{
    loginLi();
    const auto manager = OpenCourseManager::shareOpenCourseManager();
    // Stays null until the success callback runs. No error callback is passed, so a failed request
    // shows up as a timeout of the wait, and the ASSERT stops before the pointer is used.
    OpenCoursePageModel::Ptr electives;
    manager->fetchOpenCoursePageOnSucc([&](RequestOperation *, const OpenCoursePageModel::Ptr &answer) { electives = answer; },
                                       nullptr);
    ASSERT_TRUE(waitUntil([&] { return electives != nullptr; }));
    EXPECT_FALSE(electives->top_course.isEmpty());
    EXPECT_EQ(electives->recommendedCourse.size(), 5);
    EXPECT_EQ(electives->guessYouLikeCourse.size(), 2);
    EXPECT_GT(electives->recommendedCourse.first()->course_id, 0);

    // The ids are joined with commas: 12 and 34 go out as "12,34". With no ids the key is still
    // sent, unlike the type code of the catalog lists, which is left out when there is none.
    const struct
    {
        QList<qint64> shown;
        QString sent;
    } batches[] = {{{12, 34}, QStringLiteral("12,34")}, {{}, QString(QLatin1String(""))}};
    for (const auto &batch : batches) {
        QList<OpenCourseModel::Ptr> courses;
        // A flag of its own, because an empty course list would look the same as no answer yet.
        bool done = false;
        manager->fetchRandomCourseExceptIds(batch.shown,
                                            [&](RequestOperation *, const QList<OpenCourseModel::Ptr> &answer) {
                                                courses = answer;
                                                done = true;
                                            },
                                            nullptr);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        const QUrlQuery sent = lastQuery(QStringLiteral("openCourse/guessyoulike/next"));
        EXPECT_TRUE(sent.hasQueryItem(QStringLiteral("exist_course_ids")));
        EXPECT_EQ(sent.queryItemValue(QStringLiteral("exist_course_ids"), QUrl::FullyDecoded), batch.sent);
        EXPECT_EQ(courses.size(), 2);
    }

    // Recommendations are never answered from the cache.
    for (int round = 1; round <= 2; ++round) {
        bool done = false;
        manager->fetchOpenCourseRecommendOnSucc([&](RequestOperation *, const auto &) { done = true; }, nullptr);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // The count is compared with the round itself, 1 and then 2. This also relies on nothing
        // earlier in the test having asked for this path.
        EXPECT_EQ(trainingCount(QStringLiteral("openCourse/recommend")), round);
    }

    // A default QJsonValue is null, so isObject() turns true only once an object has been
    // answered. Any other kind of answer would run into the timeout.
    QJsonValue unread;
    manager->fetchUnreadInfoOnSucc([&](RequestOperation *, const QJsonValue &answer) { unread = answer; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return unread.isObject(); }));
    EXPECT_EQ(unread.toObject().value(QStringLiteral("examtask_count")).toInt(), 2);
    EXPECT_EQ(testServer().receivedCount(QStringLiteral("examcoursetask"), QStringLiteral("count/unread")), 1)
        << "from the root of the host, as the path says";
}
