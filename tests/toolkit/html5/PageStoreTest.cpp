/*
 * Tests PageStore first directly, through stores opened for a user and a space, then through a
 * host's "pageStore" handler as a page would use it. Some direct tests go behind the store's back,
 * copying or overwriting the files that fileOf names, to check what it accepts on reading. The
 * host tests send messages with ask, and one of them compares the answers with what a separately
 * opened store finds. A TempHome has to stand before a store is used, and the host tests also
 * depend on the global current user.
 */
#include "toolkit/html5/H5TestSupport.h"

#include "common/TestSupport.h"
#include "core/session/UserModel.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "toolkit/html5/PageStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using H5Test::FakeHost;

// The durable store of the bundle's pages: files in the user's own folder, read back by a new
// store or host, never another user's, a broken file read as nothing; and the host's
// "pageStore" handler that answers a write only once it is on the disk.
namespace {

// Makes a new object on every call. Two users with the same tenant and name share nothing but
// those values, which lets a test reopen a store as a restarted app would.
UserModel::Ptr userNamed(const QString &tenant, const QString &name)
{
    auto user = UserModel::create();
    user->setTenantCode(tenant);
    user->username = name;
    return user;
}

// Masks out the owner's bits and wants the rest empty: mode 0600 passes, 0640 fails on the group's
// read bit. A missing file has no bits and passes too, so check first that it exists.
bool ownerOnly(const QString &path)
{
    const QFileDevice::Permissions beyond = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFileInfo(path).permissions() & beyond) == 0;
}

// A host of a bundle module's page, on the fake bridge, with a user logged in.
class PageStoreHost : public ::testing::Test
{
protected:
    void SetUp() override { UserModel::setCurrentUser(li); }
    void TearDown() override { UserModel::setCurrentUser(nullptr); }

    FakeHost *openHost()
    {
        auto *host = new FakeHost;
        // Set before the push, so that the page is already a module's page when the host loads it;
        // the store's space, train/exam, comes from this path.
        host->setHtmlPath(HtmlBaseController::modulePagePath(QStringLiteral("train/exam")));
        navigation->pushViewController(host, false);
        stage.settle();
        return host;
    }

    // Sends one message and returns its answer as a map. The answer has to come during the call;
    // if none does, value(0) yields an invalid QVariant and the caller gets an empty map, not a
    // crash.
    QVariantMap ask(FakeHost *host, const QVariantMap &message)
    {
        const QVariantList answers = host->fake()->answersTo(QStringLiteral("pageStore"), message);
        EXPECT_EQ(answers.size(), 1) << "one answer per message";
        return answers.value(0).toMap();
    }

    // Declared first, so the temporary home is in place before the user and the window are made,
    // and is destroyed after them.
    TempHome home;
    UserModel::Ptr li = userNamed(QStringLiteral("T01"), QStringLiteral("li"));
    ControllerTest::Stage stage;
    NavigationController *navigation = [this] {
        auto *nav = new NavigationController(new ViewController);
        stage.setRoot(nav);
        return nav;
    }();
};

} // namespace

TEST(PageStore, AValueIsWrittenOwnerOnlyAndReadBackByANewStore)
{
    TempHome home;
    const UserModel::Ptr li = userNamed(QStringLiteral("T01"), QStringLiteral("li"));
    std::optional<PageStore> store = PageStore::forUser(*li, QStringLiteral("train/exam"));
    ASSERT_TRUE(store);
    // The added slash makes this a check for a folder inside the root: without it, a sibling whose
    // name merely begins with the root's name would pass.
    EXPECT_TRUE(store->folder().startsWith(li->userRootDir() + QLatin1Char('/')));
    const QString key = QStringLiteral("exam/10001/task-3001/a-1");
    const QJsonObject record{{QStringLiteral("attempt_id"), QStringLiteral("a-1")},
                             {QStringLiteral("answers"), QJsonObject{{QStringLiteral("q1"), QStringLiteral("B")}}},
                             {QStringLiteral("current"), 2}};
    ASSERT_TRUE(store->setValue(key, record));
    const QString file = store->fileOf(key);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QFileInfo(file).dir(), QDir(store->folder())) << "a key's slashes make no folders";
    EXPECT_TRUE(ownerOnly(file));
    EXPECT_TRUE(ownerOnly(store->folder()));
    EXPECT_TRUE(QDir(store->folder()).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no file left beside it";

    // Another store of the same user, as after a restart, reads it.
    std::optional<PageStore> again = PageStore::forUser(*userNamed(QStringLiteral("T01"), QStringLiteral("li")),
                                                              QStringLiteral("train/exam"));
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->value(key));
    EXPECT_EQ(again->value(key)->toObject(), record);
    EXPECT_EQ(again->keys(QStringLiteral("exam/10001/")), QStringList{key});
    EXPECT_TRUE(again->keys(QStringLiteral("exam/10002/")).isEmpty());

    // Replaced whole; removed, nothing is left.
    ASSERT_TRUE(again->setValue(key, QJsonArray{1, 2}));
    // Read through the first store after the second one wrote, so a store that answered from its
    // own memory would fail here.
    EXPECT_EQ(store->value(key)->toArray(), (QJsonArray{1, 2}));
    EXPECT_TRUE(store->remove(key));
    EXPECT_FALSE(store->value(key));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(store->remove(key)) << "nothing to remove is no failure";
}

TEST(PageStore, AnotherUsersRecordIsNeverRead)
{
    TempHome home;
    const UserModel::Ptr li = userNamed(QStringLiteral("T01"), QStringLiteral("li"));
    const UserModel::Ptr wang = userNamed(QStringLiteral("T02"), QStringLiteral("wang"));
    std::optional<PageStore> mine = PageStore::forUser(*li, QStringLiteral("train/exam"));
    std::optional<PageStore> theirs = PageStore::forUser(*wang, QStringLiteral("train/exam"));
    ASSERT_TRUE(mine && theirs);
    EXPECT_NE(mine->folder(), theirs->folder());
    const QString key = QStringLiteral("exam/10001/task-3001/a-1");
    ASSERT_TRUE(mine->setValue(key, QStringLiteral("li's")));
    EXPECT_FALSE(theirs->value(key));
    EXPECT_TRUE(theirs->keys().isEmpty());

    // Li's file put in wang's folder (a folder copied, a name reused) still reads as nothing.
    ASSERT_TRUE(QDir().mkpath(theirs->folder()));
    // The target is the proper file name for this key in wang's store, so the owner recorded
    // inside has to tell the file apart. QFile::copy makes no folders, hence the mkpath.
    ASSERT_TRUE(QFile::copy(mine->fileOf(key), theirs->fileOf(key)));
    EXPECT_FALSE(theirs->value(key));
    EXPECT_TRUE(theirs->keys().isEmpty());
    EXPECT_TRUE(theirs->values().isEmpty());
    // Nor does a record moved under another key.
    ASSERT_TRUE(QFile::copy(mine->fileOf(key), mine->fileOf(QStringLiteral("other"))));
    // The record holds its own key, which here disagrees with the key asked for.
    EXPECT_FALSE(mine->value(QStringLiteral("other")));

    // One page's space is not another's.
    const std::optional<PageStore> lottery = PageStore::forUser(*li, QStringLiteral("welfare/lottery"));
    ASSERT_TRUE(lottery);
    EXPECT_FALSE(lottery->value(key));
}

TEST(PageStore, ABrokenFileReadsAsNothing)
{
    TempHome home;
    const UserModel::Ptr li = userNamed(QStringLiteral("T01"), QStringLiteral("li"));
    std::optional<PageStore> store = PageStore::forUser(*li, QStringLiteral("train/exam"));
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setValue(QStringLiteral("good"), 1));
    ASSERT_TRUE(store->setValue(QStringLiteral("broken"), 2));
    ASSERT_TRUE(store->setValue(QStringLiteral("empty"), 3));
    // ASSERT in a lambda returns from the lambda only, so a failed open does not end the test. The
    // file is closed, and its bytes flushed, when the lambda ends, before the store reads it.
    const auto overwrite = [&](const QString &key, const QByteArray &bytes) {
        QFile file(store->fileOf(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // JSON cut off in the middle of a name, with the right owner and key before the cut, so it can
    // be turned down only for being incomplete.
    overwrite(QStringLiteral("broken"), QByteArrayLiteral("{\"owner\":\"T01_li\",\"key\":\"broken\",\"val"));
    overwrite(QStringLiteral("empty"), QByteArray());
    EXPECT_FALSE(store->value(QStringLiteral("broken")));
    EXPECT_FALSE(store->value(QStringLiteral("empty")));
    EXPECT_EQ(store->value(QStringLiteral("good"))->toInt(), 1);
    EXPECT_EQ(store->keys(), QStringList{QStringLiteral("good")});
    // A broken record is replaced by the next write.
    ASSERT_TRUE(store->setValue(QStringLiteral("broken"), 4));
    EXPECT_EQ(store->value(QStringLiteral("broken"))->toInt(), 4);
}

TEST(PageStore, KeysThatCannotNameAFileAreRefused)
{
    TempHome home;
    const UserModel::Ptr li = userNamed(QStringLiteral("T01"), QStringLiteral("li"));
    std::optional<PageStore> store = PageStore::forUser(*li, QStringLiteral("train/exam"));
    ASSERT_TRUE(store);
    // Refused are the empty key, one with a line break, one a single character past kMaxKeyLength,
    // and 100 characters that take 3 bytes each in UTF-8: 300 bytes, more than the 255 that common
    // file systems allow in a name.
    for (const QString &key : {QString(), QStringLiteral("a\nb"), QString(PageStore::kMaxKeyLength + 1, QLatin1Char('k')),
                               QString(100, QChar(0x8003))}) {
        EXPECT_FALSE(store->setValue(key, 1)) << key.size();
        EXPECT_FALSE(store->value(key));
    }
    // These look like paths but are valid keys. Each must end up as a file directly in the store's
    // folder, so its dots and slashes must not act as path steps.
    for (const QString &key : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("../../x"), QStringLiteral("考试/记录")}) {
        ASSERT_TRUE(store->setValue(key, key)) << key.toStdString();
        EXPECT_EQ(QFileInfo(store->fileOf(key)).absolutePath(), QDir(store->folder()).absolutePath());
        EXPECT_EQ(store->value(key)->toString(), key);
    }
    // The text alone fills kMaxValueBytes, and the quotes JSON puts around it take it past the
    // limit.
    EXPECT_FALSE(store->setValue(QStringLiteral("big"), QString(PageStore::kMaxValueBytes, QLatin1Char('x'))));
    EXPECT_FALSE(PageStore::forUser(*li, QString()));
}

TEST_F(PageStoreHost, APageKeepsRecordsThroughItsHostAcrossHostsAndUsers)
{
    FakeHost *host = openHost();
    ASSERT_TRUE(host->fake());
    EXPECT_EQ(host->pageStoreSpace(), QStringLiteral("train/exam"));
    const QString key = QStringLiteral("exam/10001/task-3001/a-1");
    const QVariantMap record{{QStringLiteral("attempt_id"), QStringLiteral("a-1")},
                             {QStringLiteral("answers"), QVariantMap{{QStringLiteral("q1"), QStringLiteral("B")}}}};

    // The answer comes once the file is on the disk.
    const QVariantMap written = ask(host, {{QStringLiteral("action"), QStringLiteral("set")},
                                           {QStringLiteral("key"), key},
                                           {QStringLiteral("value"), record}});
    EXPECT_EQ(written.value(QStringLiteral("ok")), QVariant(true));
    // A store opened apart from the host reads the record back, so the check does not rest on the
    // handler's own ok.
    const std::optional<PageStore> store = PageStore::forUser(*li, QStringLiteral("train/exam"));
    ASSERT_TRUE(store && store->value(key));
    EXPECT_EQ(store->value(key)->toVariant().toMap(), record);

    // A new host (the app started again) gives it back, by prefix and by key.
    navigation->popViewControllerAnimated(false);
    stage.settle();
    FakeHost *again = openHost();
    const QVariantMap loaded = ask(again, {{QStringLiteral("action"), QStringLiteral("load")},
                                           {QStringLiteral("prefix"), QStringLiteral("exam/10001/task-3001/")}});
    EXPECT_EQ(loaded.value(QStringLiteral("ok")), QVariant(true));
    EXPECT_EQ(loaded.value(QStringLiteral("records")).toMap(), (QVariantMap{{key, record}}));
    const QVariantMap got = ask(again, {{QStringLiteral("action"), QStringLiteral("get")}, {QStringLiteral("key"), key}});
    EXPECT_EQ(got.value(QStringLiteral("found")), QVariant(true));
    EXPECT_EQ(got.value(QStringLiteral("value")).toMap(), record);

    // Another user logged in sees none of it.
    UserModel::setCurrentUser(userNamed(QStringLiteral("T02"), QStringLiteral("wang")));
    // The host stays open across the change of user, so it must go by the current user at each
    // message and not by the one who was logged in when it opened.
    EXPECT_TRUE(ask(again, {{QStringLiteral("action"), QStringLiteral("load")}, {QStringLiteral("prefix"), QString()}})
                    .value(QStringLiteral("records")).toMap().isEmpty());
    EXPECT_EQ(ask(again, {{QStringLiteral("action"), QStringLiteral("get")}, {QStringLiteral("key"), key}})
                  .value(QStringLiteral("found")),
              QVariant(false));
    UserModel::setCurrentUser(li);

    // Removed through the page.
    EXPECT_EQ(ask(again, {{QStringLiteral("action"), QStringLiteral("remove")}, {QStringLiteral("key"), key}})
                  .value(QStringLiteral("ok")),
              QVariant(true));
    EXPECT_FALSE(store->value(key));

    // A write that cannot be kept says so; nobody logged in, nothing is kept.
    EXPECT_EQ(ask(again, {{QStringLiteral("action"), QStringLiteral("set")}, {QStringLiteral("key"), QString()}, {QStringLiteral("value"), 1}})
                  .value(QStringLiteral("ok")),
              QVariant(false));
    UserModel::setCurrentUser(nullptr);
    // The key and value are valid this time, so the missing login is the only reason left to
    // refuse, and the page must get a text with the refusal.
    const QVariantMap refused = ask(again, {{QStringLiteral("action"), QStringLiteral("set")}, {QStringLiteral("key"), key}, {QStringLiteral("value"), 1}});
    EXPECT_EQ(refused.value(QStringLiteral("ok")), QVariant(false));
    EXPECT_FALSE(refused.value(QStringLiteral("message")).toString().isEmpty());
}

TEST_F(PageStoreHost, APageOutsideTheModulesHasNoStore)
{
    FakeHost *host = openHost();
    // The path changes after the host was opened on a module page, so the space must follow the
    // current path and not be remembered from the opening.
    host->setHtmlPath(home.file(QStringLiteral("page.html")));
    EXPECT_TRUE(host->pageStoreSpace().isEmpty());
    EXPECT_EQ(ask(host, {{QStringLiteral("action"), QStringLiteral("set")}, {QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("value"), 1}})
                  .value(QStringLiteral("ok")),
              QVariant(false));
}
