/*
 * Checks two pieces of client state: the marker with a last post id, kept for each user in a file,
 * and the flag that tells whether a user's home page has more posts. The marker tests fill it from
 * the timeline or write the file by hand, then call dropShared() so that the next access builds a
 * manager that reads the file again. The last test follows the flag through a first and a further
 * page.
 */
#include "blog/BlogFixture.h"

#include "blog/data/BlogIndexManager.h"
#include "blog/data/BlogIndexModel.h"
#include "blog/data/BlogManager.h"
#include "blog/data/UniqueBlogModel.h"

#include <QFile>

namespace {

class BlogMarker : public BlogTest
{
protected:
    // Fetching the timeline moves the marker as a side effect; with the sample posts it becomes
    // "45". An ASSERT that fails here leaves only this helper, not the test that called it.
    void loadTimeline()
    {
        auto result = outcome();
        UniqueBlogModel::shareInstance()->fetchLastestBlogList(result->onSucc(), result->onError());
        ASSERT_TRUE(finished(result));
    }
};

} // namespace

TEST_F(BlogMarker, IsKeptPerUserAcrossLogoutAndRestart)
{
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("0"));
    loadTimeline();
    const QString path = m_user->userResPath(BlogManager::kFileName);
    // The file does not exist yet although the marker has moved, which shows that the logout below
    // writes it and not the fetch.
    EXPECT_FALSE(QFile::exists(path));

    logout(m_user);
    EXPECT_TRUE(QFile::exists(path));

    // Another user on the same device never sees it.
    const auto other = loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    // The shared manager has not been dropped in between, so the same object must tell the two
    // users apart.
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("0"));
    logout(other);

    // A restart reads it back from the user's folder.
    BlogManager::dropShared();
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("45"));

    // Blank ids keep the stored value.
    BlogManager::shareBlogManager()->setLastItemIdWithBlog(QStringLiteral("  \n"));
    BlogManager::shareBlogManager()->setLastItemIdWithBlog(QString());
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("45"));
}

TEST_F(BlogMarker, AnUnreadableFileGivesAFreshMarker)
{
    const QString path = m_user->userResPath(BlogManager::kFileName);
    // Three ways to be unreadable: no property list at all, an array where the dictionary belongs,
    // and an integer where a string belongs. The last one uses the id of the logged-in user, so
    // its 7 would be found if types were not checked.
    const QList<QByteArray> files{
        "not a property list",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>blogLastItemIdDic</key><array/></dict></plist>)",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>blogLastItemIdDic</key><dict><key>10001</key><integer>7</integer></dict></dict></plist>)",
    };
    for (const QByteArray &bytes : files) {
        // Without this the manager from the previous round would answer from memory and the new
        // file would not be read.
        BlogManager::dropShared();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("0")) << bytes.constData();
    }
    // A bad file must not block later use: a new marker can be set, saved over it and read back.
    BlogManager::shareBlogManager()->setLastItemIdWithBlog(QStringLiteral("12"));
    EXPECT_TRUE(BlogManager::shareBlogManager()->saveToFile());
    BlogManager::dropShared();
    EXPECT_EQ(BlogManager::shareBlogManager()->getLastItemIdWithBlog(), QStringLiteral("12"));
}

TEST_F(BlogMarker, BlogHomeTakesHasMoreFromEachAnswer)
{
    BlogIndexManager *manager = BlogIndexManager::shareInstance();
    std::shared_ptr<BlogIndexModel> index;
    // Set by both callbacks, so an error ends the wait at once; whether index was filled then
    // tells success from failure.
    bool done = false;
    manager->fetchBlogIndexInfo(
        QStringLiteral("10001"), [&](RequestOperation *, const std::shared_ptr<BlogIndexModel> &model) { index = model; done = true; },
        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->person_name, QStringLiteral("李雷"));
    EXPECT_EQ(index->blog_count, 9);
    EXPECT_EQ(index->blogs.size(), 9);
    EXPECT_FALSE(manager->hasMoreData);

    // Set to true by hand, so that the false expected below can only come from the next answer.
    manager->hasMoreData = true;
    QList<BlogModel::Ptr> posts;
    done = false;
    manager->fetchMoreUserBlog(
        QStringLiteral("10001"), index->blogs.at(3)->blogId,
        [&](RequestOperation *, const QList<BlogModel::Ptr> &received) { posts = received; done = true; },
        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // Position 3 is the fourth of 9 posts, so 9 - 4 = 5 follow it. That is less than a page of 20,
    // hence no more data.
    EXPECT_EQ(posts.size(), 5);
    EXPECT_FALSE(manager->hasMoreData);
    EXPECT_EQ(lastQuery(QStringLiteral("listMoreBlogsByAuthor")).queryItemValue(QStringLiteral("page_count")),
              QStringLiteral("20"));
}
