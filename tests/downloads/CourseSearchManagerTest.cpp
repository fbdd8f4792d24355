/*
 * Checks the keyword history, the paged search and the hot-word fetch of the shared search manager
 * against a development server, and the comparison of version numbers. The history depends on who
 * is logged in, so these tests log in before they touch it. Searches go through a helper that
 * waits for either callback, which lets a test read the history file straight afterwards. Tests
 * make the server fail through its data object, by a fault on a path or by the number of the
 * hot-word call.
 */
#include "CourseFixture.h"

#include "DevServer.h"
#include "core/net/CommonErrorResInfo.h"
#include "downloads/data/CourseSearchManager.h"
#include "downloads/data/SystemVersion.h"
#include "platform/AppPaths.h"
#include "platform/PropertyList.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CourseSearchData : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // hotWordCalls counts the hot-word requests and failHotWordCall names the one that is to
        // fail; at 0 none does.
        data().hotWordCalls = 0;
        data().failHotWordCall = 0;
    }
    void TearDown() override
    {
        data().failHotWordCall = 0;
        CourseTest::TearDown();
    }

    static CourseSearchManager *manager() { return CourseSearchManager::shareManager(); }

    // Searches and waits for the network's page.
    QList<CourseModel::Ptr> search(const QString &keyWord, qint64 latest = 0, ErrorInfoPtr *error = nullptr)
    {
        // A failure leaves the rows empty and fills the error only if the caller passed one, so an
        // empty list alone does not tell a failed search from one without matches.
        QList<CourseModel::Ptr> rows;
        bool done = false;
        manager()->searchCurseWithKeyWord(
            keyWord, latest, 20,
            [&](const QList<CourseModel::Ptr> &courses) {
                rows = courses;
                done = true;
            },
            [&](RequestOperation *, const ErrorInfoPtr &failure) {
                if (error)
                    *error = failure;
                done = true;
            });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return rows;
    }
};

QStringList storedHistory(const QString &path)
{
    // An unreadable file gives a marker entry rather than an empty list, so a missing file cannot
    // pass for a cleared history.
    const std::optional<QVariant> root = PropertyList::readFile(path);
    return root ? root->toStringList() : QStringList{QStringLiteral("<unreadable>")};
}

} // namespace

// Newest first, no repeats (case counts), at most twenty, and every page of a keyword moves it
// to the top again; an empty keyword is sent but never recorded.
TEST_F(CourseSearchData, HistoryKeepsTheLatestTwentyDistinctKeywords)
{
    loginLi();
    const QString path = manager()->getKeyWordFilePathForCurrentUser();
    EXPECT_EQ(path, AppPaths::documentsFile(QStringLiteral("courseSearchHistory10001")));
    for (const QString &word : {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")})
        ASSERT_TRUE(manager()->addSearchHistoryForCurrentUser(word));
    // The three additions left B, A, C. Searching A lifts it out of the middle, which gives A, B,
    // C.
    search(QStringLiteral("A"));
    EXPECT_EQ(storedHistory(path), (QStringList{"A", "B", "C"}));
    // The lower-case word is a new entry: a, A, B, C. The next search is a further page of A, and
    // it still brings A to the front.
    search(QStringLiteral("a"));
    search(QStringLiteral("A"), 5030);
    EXPECT_EQ(lastQuery(QStringLiteral("course/search")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("5030"));
    EXPECT_EQ(storedHistory(path), (QStringList{"A", "a", "B", "C"}));
    search(QString());
    EXPECT_EQ(lastQuery(QStringLiteral("course/search")).queryItemValue(QStringLiteral("query")), QString());
    EXPECT_EQ(storedHistory(path).size(), 4);

    // With the four words already there, 29 compete for 20 places. The newest twenty run from 24
    // down to 5, so the four old words and 0 to 4 drop out.
    for (int i = 0; i < 25; ++i)
        manager()->addSearchHistoryForCurrentUser(QStringLiteral("词%1").arg(i));
    const QStringList kept = storedHistory(path);
    ASSERT_EQ(kept.size(), 20);
    EXPECT_EQ(kept.first(), QStringLiteral("词24"));
    EXPECT_EQ(kept.last(), QStringLiteral("词5"));

    // Clearing writes an empty list and leaves the file in place.
    ASSERT_TRUE(manager()->clearSearchHistoryForCurrentUser());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(storedHistory(path).isEmpty());
    EXPECT_TRUE(manager()->getSearchHistoryForCurrentUser().isEmpty());
}

// Each user has a file of their own; after a logout and another login, the first search
// writes only the new user's keywords, and the first user's history is back at their return.
TEST_F(CourseSearchData, HistoryBelongsToOneUserAcrossLogins)
{
    UserModel::Ptr li = loginLi();
    search(QStringLiteral("沟通"));
    const QString liPath = manager()->getKeyWordFilePathForCurrentUser();
    logout(li);
    UserModel::Ptr wang = loginWang();
    // The manager outlives the login, so a list still held in memory for the first user would show
    // up in the second user's file here.
    search(QStringLiteral("管理"));
    const QString wangPath = manager()->getKeyWordFilePathForCurrentUser();
    EXPECT_NE(liPath, wangPath);
    EXPECT_EQ(storedHistory(wangPath), QStringList{QStringLiteral("管理")});
    logout(wang);
    loginLi();
    EXPECT_EQ(manager()->getSearchHistoryForCurrentUser(), QStringList{QStringLiteral("沟通")});
}

// What is not an array of strings counts as absent; the next write replaces the file.
TEST_F(CourseSearchData, DamagedHistoryFilesCountAsEmpty)
{
    loginLi();
    const QString path = manager()->getKeyWordFilePathForCurrentUser();
    // Three kinds of damage: no property list at all, a dictionary at the root, and an array of
    // mixed types. From the last one the number and the dictionary are dropped and the two strings
    // stay in order.
    const QList<QByteArray> contents{
        "not a property list",
        PropertyList::toXml(QVariantMap{{QStringLiteral("a"), 1}}),
        PropertyList::toXml(QVariantList{QStringLiteral("好"), 3, QVariantMap{}, QStringLiteral("词")}),
    };
    const QList<QStringList> expected{{}, {}, {QStringLiteral("好"), QStringLiteral("词")}};
    for (qsizetype i = 0; i < contents.size(); ++i) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents.at(i));
        file.close();
        EXPECT_EQ(manager()->getSearchHistoryForCurrentUser(), expected.at(i)) << i;
    }
    // The write builds on what could be read from the third file, so its two good words follow the
    // new one.
    ASSERT_TRUE(manager()->addSearchHistoryForCurrentUser(QStringLiteral("新")));
    EXPECT_EQ(storedHistory(path), (QStringList{"新", "好", "词"}));
}

// The search pages by item id over the catalogue; a failing service reaches the error callback.
TEST_F(CourseSearchData, SearchPagesThroughTheCatalogue)
{
    loginLi();
    QList<CourseModel::Ptr> all;
    qint64 latest = 0;
    // The limit of ten pages ends the loop even if the service never sends an empty page.
    for (int page = 0; page < 10; ++page) {
        const QList<CourseModel::Ptr> rows = search(QStringLiteral("篇"), latest);
        if (rows.isEmpty())
            break;
        all += rows;
        // The id of the last row is the starting point of the next page. The strictly rising ids
        // checked below show that no row came twice.
        latest = rows.last()->item_id.toLongLong();
    }
    // One page asks for 20 rows, so more than 20 means that a second page arrived.
    ASSERT_GT(all.size(), 20);
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_LT(all.at(i - 1)->item_id.toLongLong(), all.at(i)->item_id.toLongLong());
    for (const CourseModel::Ptr &course : std::as_const(all))
        EXPECT_TRUE(course->course_name.contains(QStringLiteral("篇"))) << course->course_name.toStdString();

    data().setFault(QStringLiteral("course/search"), CourseDevData::FaultKind::ServerError);
    ErrorInfoPtr error;
    EXPECT_TRUE(search(QStringLiteral("不会缓存的词"), 0, &error).isEmpty());
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.isEmpty());
}

// Three answers merged once each; an error anywhere ends the chain with one error, keeps the
// words of the last complete fetch and sends nothing more.
TEST_F(CourseSearchData, HotWordsMergeThreeAnswersOrFailOnce)
{
    loginLi();
    int successes = 0;
    int errors = 0;
    QStringList words;
    // The call also returns the words the manager already holds, which the second fetch below
    // relies on.
    auto fetch = [&] {
        return manager()->getHotCurseOnSuccess(
            [&](const QStringList &got) {
                words = got;
                ++successes;
            },
            [&](RequestOperation *, const ErrorInfoPtr &) { ++errors; });
    };
    fetch();
    ASSERT_TRUE(waitUntil([&] { return successes == 1; }));
    // One fetch sends three requests, and the success callback runs once, after the last.
    EXPECT_EQ(trainingCount(QStringLiteral("course/search/top")), 3);
    EXPECT_EQ(QSet<QString>(words.cbegin(), words.cend()).size(), words.size());
    EXPECT_EQ(words.size(), 11);
    const QStringList complete = words;

    // Three calls have been made, so this arms the fifth, the second request of the next fetch.
    data().failHotWordCall = data().hotWordCalls + 2;
    EXPECT_EQ(fetch(), std::optional<QStringList>(complete));
    ASSERT_TRUE(waitUntil([&] { return errors == 1; }));
    // Three requests from the first fetch and two from the second make five; a sixth would mean
    // that the chain went on after the error.
    EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/search/top")) == 5; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(manager()->hotCurseArr(), std::optional<QStringList>(complete));
}

TEST(SystemVersionTest, ComparesNumberByNumber)
{
    struct Case
    {
        const char *a, *b;
        int sign;
    };
    // A missing part counts as zero, so 7 equals 7.0. Compared as text, 9.10 would come before
    // 9.9; by numbers 10 is above 9.
    for (const Case &c : {Case{"10.3", "7.0", 1}, Case{"7", "7.0", 0}, Case{"6.1.4", "7.0", -1}, Case{"7.0.1", "7.0", 1},
                          Case{"9.10", "9.9", 1}}) {
        const int result = SystemVersion::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // Only the sign is compared, as the size of the result is not part of the rule.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(SystemVersion::isAtLeast(QStringLiteral("7.0")));
    // The version is set for the whole process, so it is set again before the test ends.
    SystemVersion::setSystemVersion(QStringLiteral("6.1"));
    EXPECT_FALSE(SystemVersion::isAtLeast(QStringLiteral("7.0")));
    SystemVersion::setSystemVersion(QString());
}
