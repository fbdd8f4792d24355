/*
 * Exercises the shared blog store against an in-process server: paging, notices, unread markers,
 * uploads, publishing, deleting and logout. A test usually creates an outcome, hands its two
 * callbacks to a store call, waits for it to finish, and then compares the store's lists with what
 * the server received. The server's state can be altered first to send bad rows, delay answers or
 * refuse uploads. The store is a single shared instance, so the lists and flags left by one call
 * are the starting point of the next.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "endpoints/BlogServerStore.h"

#include "blog/data/BlogManager.h"
#include "blog/data/UniqueBlogModel.h"
#include "blog/data/requests/HasUnReadBlogOrNoticeResInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "exam/data/requests/UploadImageResInfo.h"
#include "platform/NotificationCenter.h"

#include <QImage>
#include <QJsonArray>

namespace {

class BlogStore : public BlogTest
{
protected:
    UniqueBlogModel *store() { return UniqueBlogModel::shareInstance(); }

    // Waits for the answer and returns the outcome even when the request failed, so callers check
    // the error themselves. EXPECT is used because the ASSERT macros cannot appear in a function
    // that returns a value.
    OutcomePtr firstTimelinePage()
    {
        auto result = outcome();
        store()->fetchLastestBlogList(result->onSucc(), result->onError());
        EXPECT_TRUE(finished(result));
        return result;
    }
    OutcomePtr furtherTimelinePage()
    {
        auto result = outcome();
        store()->fetchMoreBlogList(result->onSucc(), result->onError());
        EXPECT_TRUE(finished(result));
        return result;
    }
    QImage photo(const QColor &colour)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

} // namespace

TEST_F(BlogStore, TimelinePagesDropBadRowsAfterTakingHasMoreFromWhatArrived)
{
    blogServer().invalidRows = true;
    const auto first = firstTimelinePage();
    ASSERT_FALSE(first->error);
    // Twenty rows arrive and two are dropped, leaving 18. Judging by the 18 kept rows would make a
    // full page look like a short, final one, so hasMoreBlog has to come from the 20 received.
    EXPECT_EQ(first->answer.models().size(), 20);
    EXPECT_EQ(store()->blogs.size(), 18);
    EXPECT_TRUE(store()->hasMoreBlog);
    // The newest kept post is what the user has now seen.
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("45"));

    // The next page is requested after the last post that was kept, so this id must be read before
    // the list grows.
    const qint64 last = store()->blogs.last()->blogId;
    blogServer().invalidRows = false;
    ASSERT_FALSE(furtherTimelinePage()->error);
    EXPECT_EQ(lastQuery(QStringLiteral("list")).queryItemValue(QStringLiteral("last_item_id")), QString::number(last));
    // 18 kept rows plus a full page of 20.
    EXPECT_EQ(store()->blogs.size(), 38);
    EXPECT_TRUE(store()->hasMoreBlog);

    ASSERT_FALSE(furtherTimelinePage()->error);
    // The last page brings the remaining 5 of 45 posts: 18 + 20 + 5 = 43, the two dropped rows
    // never having been stored. A page shorter than 20 ends the paging.
    EXPECT_EQ(store()->blogs.size(), 45 - 2);
    EXPECT_FALSE(store()->hasMoreBlog);
}

TEST_F(BlogStore, AFailedPageChangesNothingAndASupersededAnswerIsDropped)
{
    firstTimelinePage();
    const auto before = store()->blogs;
    // Replaces the list route so that the next page fails with status 500.
    server().route(QStringLiteral("circle"), "GET", QStringLiteral("microblog/list"),
                   [](const DevRequest &) { return DevResponse::error(500, QStringLiteral("忙"), 500); });
    EXPECT_TRUE(furtherTimelinePage()->error);
    // Compares the list with the copy taken before the failing call. hasMoreBlog also stays true,
    // so the same page can be asked for again.
    EXPECT_EQ(store()->blogs, before);
    EXPECT_TRUE(store()->hasMoreBlog);

    // A first page still under way when the user logs out never fills the next user's store.
    blogServer().delays.insert(QStringLiteral("list/newest"), 300);
    auto late = outcome();
    store()->fetchLastestBlogList(late->onSucc(), late->onError());
    store()->reset();
    ASSERT_TRUE(finished(late));
    EXPECT_TRUE(store()->blogs.isEmpty());
}

TEST_F(BlogStore, FurtherPageOfAnEmptyListSucceedsAtOnceWithoutARequest)
{
    // Set by hand so that the early success comes from the list being empty and not from the flag.
    // With no last row there is no id to page from.
    store()->hasMoreAtMeMsg = true;
    auto result = outcome();
    store()->fetchMoreAtMeMessageList(result->onSucc(), result->onError());
    // Checked without waiting: the success callback must already have run, exactly once, when the
    // fetch returns.
    EXPECT_EQ(result->successes, 1);
    EXPECT_TRUE(result->answer.models().isEmpty());
    // The early success also clears the flag, so a caller that pages while it is true will stop.
    EXPECT_FALSE(store()->hasMoreAtMeMsg);
    EXPECT_EQ(receivedCircle(QStringLiteral("notices/at/list")), 0);
}

TEST_F(BlogStore, NoticeListsAndCountsAreTheUsersOwn)
{
    auto counts = outcome();
    store()->getUnreadMessageCount(counts->onSucc(), counts->onError());
    ASSERT_TRUE(finished(counts));
    // The expected count is worked out from the server's own notices, limited to user 10001, so
    // notices for other users would show up as a difference.
    qint64 unreadAt = 0;
    for (const auto &notice : blogServer().notices)
        unreadAt += notice.userId == 10001 && !notice.read && notice.kind == BlogServerStore::NoticeKind::At;
    EXPECT_EQ(store()->unreadAtMeMsgCount, unreadAt);

    blogServer().invalidRows = true;
    // Pairs each fetch method with the list it fills, as member pointers, so the three kinds of
    // notice go through the same checks.
    const QList<std::pair<void (UniqueBlogModel::*)(UniqueBlogModel::SuccessBlock, UniqueBlogModel::ErrorBlock),
                          QList<BlogMessageModel::Ptr> UniqueBlogModel::*>>
        lists{{&UniqueBlogModel::fetchLastestAtMeMessageList, &UniqueBlogModel::atMeMsgs},
              {&UniqueBlogModel::fetchLastestCommentMessageList, &UniqueBlogModel::commentMsgs},
              {&UniqueBlogModel::fetchLastestPraiseMessageList, &UniqueBlogModel::praiseMsgs}};
    for (const auto &[fetch, rows] : lists) {
        auto result = outcome();
        (store()->*fetch)(result->onSucc(), result->onError());
        ASSERT_TRUE(finished(result));
        ASSERT_FALSE(result->error);
        const qsizetype received = result->answer.models().size();
        // Without at least one row the checks below would prove nothing. The number dropped
        // depends on how many arrived: of 1 row none is lost, of 3 rows one, and of 4 or more two.
        ASSERT_GT(received, 0);
        // The 2nd and 4th rows came without a usable notice id.
        EXPECT_EQ((store()->*rows).size(), received - std::min<qsizetype>(2, received / 2));
        for (const auto &notice : store()->*rows)
            EXPECT_GT(notice->noticeId, 0);
    }
}

TEST_F(BlogStore, HasUnreadSendsTheMarkerOfTheCurrentUser)
{
    auto result = outcome();
    store()->fetchHasUnReadBlogOrNotice(result->onSucc(), result->onError());
    ASSERT_TRUE(finished(result));
    // No timeline page has been loaded for this user yet, so the marker sent is 0.
    EXPECT_EQ(lastQuery(QStringLiteral("notices/hasUnReadBlogOrNotice")).queryItemValue(QStringLiteral("latest_item_id")),
              QStringLiteral("0"));
    ASSERT_TRUE(result->answer.as<HasUnReadBlogOrNoticeResInfo>());
    EXPECT_TRUE(result->answer.as<HasUnReadBlogOrNoticeResInfo>()->hasUnread);

    // Loading the first page moves the marker to the newest post, and the second request must then
    // carry 45.
    firstTimelinePage();
    auto again = outcome();
    store()->fetchHasUnReadBlogOrNotice(again->onSucc(), again->onError());
    ASSERT_TRUE(finished(again));
    EXPECT_EQ(lastQuery(QStringLiteral("notices/hasUnReadBlogOrNotice")).queryItemValue(QStringLiteral("latest_item_id")),
              QStringLiteral("45"));
}

TEST_F(BlogStore, UploadThenPublishPutsTheCompletedPostFirst)
{
    // Sized in advance so each address is stored at the index of its photo, which keeps the
    // attachment order equal to the upload order.
    QStringList addresses(2);
    for (int i = 0; i < 2; ++i) {
        auto upload = outcome();
        store()->uploadBlogImage(photo(i ? Qt::red : Qt::blue), QStringLiteral("%1.jpg").arg(i), upload->onSucc(),
                                 upload->onError());
        ASSERT_TRUE(finished(upload));
        const auto stored = upload->answer.as<UploadImageResInfo>();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->filename, QStringLiteral("%1.jpg").arg(i));
        addresses[i] = stored->filepath;
    }
    const auto *upload = server().lastReceived(QStringLiteral("circle"), QStringLiteral("microblog/uploadImage"));
    EXPECT_TRUE(upload->body.contains("Content-Type: image/jpg"));

    // The list is filled before publishing, so that finding the new post first means it was placed
    // ahead of existing ones.
    firstTimelinePage();
    auto post = BlogModel::create();
    post->content = QStringLiteral("新的一天 @韩梅梅 ");
    post->receivers = {Receiver::make(10002, QStringLiteral("韩梅梅"))};
    post->attachments = addresses;
    auto published = outcome();
    store()->publishBlog(post, published->onSucc(), published->onError());
    ASSERT_TRUE(finished(published));
    ASSERT_FALSE(published->error);
    // The body carries the receivers as bare ids; the name given to the Receiver is not sent.
    EXPECT_EQ(lastBody(QStringLiteral("post")),
              QJsonObject({{"content", post->content}, {"receivers", QJsonArray{10002}},
                           {"attachments", QJsonArray::fromStringList(addresses)}}));
    // Compares pointers: the store inserts the very object the caller passed in and completes it
    // with id, author, department and time. The caller's post therefore changes once publishing
    // succeeds.
    ASSERT_EQ(store()->blogs.first(), post);
    // After the 45 posts of the first tenant's circle and the 12 of the second's.
    EXPECT_EQ(post->blogId, 58);
    EXPECT_EQ(post->authorId, 10001);
    EXPECT_EQ(post->authorName, QStringLiteral("李雷"));
    EXPECT_EQ(post->department, QStringLiteral("研发中心"));
    EXPECT_FALSE(post->relaseTime.isEmpty());
    // The mentioned colleague hears of it.
    EXPECT_EQ(blogServer().notices.first().userId, 10002);

    auto plain = BlogModel::create();
    plain->content = QStringLiteral("只有文字");
    auto second = outcome();
    store()->publishBlog(plain, second->onSucc(), second->onError());
    ASSERT_TRUE(finished(second));
    // Without pictures the attachments key is left out altogether, while receivers is still sent
    // as an empty array.
    EXPECT_EQ(lastBody(QStringLiteral("post")), QJsonObject({{"content", "只有文字"}, {"receivers", QJsonArray{}}}));
}

TEST_F(BlogStore, RefusedUploadsAndWordsComeBackAsErrors)
{
    // The server refuses uploads by file name, so this must match the name passed to
    // uploadBlogImage below.
    blogServer().failingUploads.insert(QStringLiteral("1.jpg"));
    auto upload = outcome();
    store()->uploadBlogImage(photo(Qt::green), QStringLiteral("1.jpg"), upload->onSucc(), upload->onError());
    ASSERT_TRUE(finished(upload));
    EXPECT_TRUE(upload->error);

    auto post = BlogModel::create();
    post->content = QStringLiteral("周末一起去赌博吧");
    auto published = outcome();
    store()->publishBlog(post, published->onSucc(), published->onError());
    ASSERT_TRUE(finished(published));
    ASSERT_TRUE(published->error);
    // The refusal names the offending words in the error's data, here the single word contained in
    // the content above.
    EXPECT_EQ(published->error->data, QVariantList{QStringLiteral("赌博")});
    // No page was loaded in this test, so an empty list shows that the refused post was not
    // inserted.
    EXPECT_TRUE(store()->blogs.isEmpty());
}

TEST_F(BlogStore, DeleteAnnouncesThePostBeforeTheCallbackAndLeavesTheListToObservers)
{
    firstTimelinePage();
    const BlogModel::Ptr own = store()->blogs.first();
    ASSERT_EQ(own->authorId, 10001);
    QStringList order;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, UniqueBlogModel::BlogDeletedNotification,
                                                 [&](const Notification &notice) {
                                                     EXPECT_EQ(notice.userInfo.value("blog").value<BlogModel::Ptr>(), own);
                                                     order.append(QStringLiteral("notice"));
                                                 });
    auto result = outcome();
    // Notes its turn in the order and then forwards to the outcome. Without the forwarding the
    // outcome would never learn of the success.
    store()->deleteBLog(own, [&, result](RequestOperation *operation, const ResponseObject &answer) {
        order.append(QStringLiteral("callback"));
        result->onSucc()(operation, answer);
    }, result->onError());
    ASSERT_TRUE(finished(result));
    EXPECT_EQ(order, QStringList({QStringLiteral("notice"), QStringLiteral("callback")}));
    // The store keeps the deleted post in its list. Whoever shows the list has to react to the
    // notification and take the post out.
    EXPECT_EQ(store()->blogs.first(), own);
}

TEST_F(BlogStore, LogoutEmptiesTheStore)
{
    firstTimelinePage();
    // Given a nonzero value by hand so that the zero after logout shows a real reset.
    store()->unreadPraiseMsgCount = 3;
    logout(m_user);
    EXPECT_TRUE(store()->blogs.isEmpty());
    EXPECT_FALSE(store()->hasMoreBlog);
    EXPECT_EQ(store()->unreadPraiseMsgCount, 0);
}
