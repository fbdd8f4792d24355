/*
 * Tests the magazine data layer without screens: the list of magazines, the paging of volumes, a
 * volume's pages and favour, and the stored reading positions. Requests go to the development
 * server, and a test waits for the callback before it compares the answer with what the server
 * holds. Reading positions live in a store shared within the process and backed by a file for the
 * current user. Tests therefore switch users, drop the shared store or load the file separately to
 * tell memory from disk.
 */
#include "MineFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/MagazineDevData.h"
#include "mine/data/JournalManager.h"
#include "mine/data/LocalJournalManager.h"
#include "mine/data/MagazineManager.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Waits for the answers of one volume page request of the manager; the outcome of the last.
struct JournalPageOutcome
{
    // Successes and failures are both counted, so the wait ends on either. After a failure the
    // page stays null.
    int answers = 0;
    bool failed = false;
    MagazineModel::Ptr page;
};

std::shared_ptr<JournalPageOutcome> askJournalPage(JournalManager &manager, bool more)
{
    // Both callbacks hold the outcome by shared pointer. An answer that comes after the wait has
    // given up still writes to a living object and not to a stack frame that is gone.
    auto outcome = std::make_shared<JournalPageOutcome>();
    auto onSucc = [outcome](RequestOperation *, const MagazineModel::Ptr &page) {
        ++outcome->answers;
        outcome->page = page;
    };
    auto onError = [outcome](RequestOperation *, const ErrorInfoPtr &) {
        ++outcome->answers;
        outcome->failed = true;
    };
    if (more)
        manager.getMoreJournalListOnSuccess(onSucc, onError);
    else
        manager.getJournalListOnSuccess(onSucc, onError);
    // This is an EXPECT because the ASSERT macros return without a value, which a function with a
    // result does not allow.
    EXPECT_TRUE(waitUntil([outcome] { return outcome->answers > 0; }));
    return outcome;
}

int trainingCount(const QString &path)
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QString lastVolumePage()
{
    // Without such a request the pointer is null and the result is empty, so a comparison with a
    // page number fails instead of dereferencing null.
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), QStringLiteral("magazine/vol/list"));
    return request ? QUrlQuery(request->query).queryItemValue(QStringLiteral("page")) : QString();
}

} // namespace

TEST_F(MineTest, TheShelfListsEveryMagazineWithItsPinAndNewestVolume)
{
    loginLi();
    QList<MagazineModel::Ptr> magazines;
    bool answered = false;
    // The manager is a temporary that is gone at the end of this statement, so the answer has to
    // arrive without it being kept alive.
    MagazineManager().getMagazineListOnSuccess(
        [&](RequestOperation *, const QList<MagazineModel::Ptr> &list) {
            magazines = list;
            answered = true;
        },
        nullptr);
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    ASSERT_EQ(magazines.size(), 5);
    // The pinned magazines are not moved to the front: an unpinned one comes first, followed by
    // two pinned ones. The shelf has to look for the first pin itself.
    EXPECT_FALSE(magazines.at(0)->is_top);
    EXPECT_TRUE(magazines.at(1)->is_top);
    EXPECT_TRUE(magazines.at(2)->is_top);
    EXPECT_EQ(magazines.at(0)->last_update_vol_id, 104);
    EXPECT_TRUE(magazines.at(0)->hasNewestVolume());
    EXPECT_FALSE(magazines.at(3)->hasNewestVolume()) << "no newest volume id";
    EXPECT_FALSE(magazines.at(4)->hasNewestVolume()) << "an empty newest name";
    EXPECT_TRUE(magazines.at(0)->cover.isValid());
}

TEST_F(MineTest, VolumesPageByTwentyAndAFailedPageIsAskedAgain)
{
    loginLi();
    auto manager = JournalManager::initWithMagazineID(QStringLiteral("m2"));
    // The magazine has 25 volumes, so this first page holds 20 and the second the remaining 5.
    auto first = askJournalPage(*manager, false);
    ASSERT_TRUE(first->page);
    EXPECT_EQ(first->page->volumes.size(), 20);
    EXPECT_TRUE(manager->hasMoreData) << "a full page may have more";
    EXPECT_EQ(first->page->total_count, 25);
    EXPECT_EQ(first->page->volumes.first()->volume_id, 225);

    // The fault makes the volume list answer with status 500 until it is cleared, which fails the
    // request for page 2.
    CourseDevData::of(server()).readFaults(QStringLiteral("magazine/vol/list=500"));
    EXPECT_TRUE(askJournalPage(*manager, true)->failed);
    EXPECT_EQ(lastVolumePage(), QStringLiteral("2"));
    CourseDevData::of(server()).clearFaults();
    // A failure must not move the page number on. If it did, this request would ask for page 3 and
    // the last five volumes would be skipped.
    auto second = askJournalPage(*manager, true);
    EXPECT_EQ(lastVolumePage(), QStringLiteral("2")) << "the failed page, not the one after it";
    ASSERT_TRUE(second->page);
    EXPECT_EQ(second->page->volumes.size(), 5);
    EXPECT_FALSE(manager->hasMoreData) << "a short page is the last";
    // The count stands at 2 after three requests, since the failed one did not add to it.
    EXPECT_EQ(manager->page, 2);
}

TEST_F(MineTest, AVolumesPagesDropEntriesThatAreNoAddressAndFavourKeepsPerUser)
{
    loginLi();
    JournalDetailResInfo::Ptr detail;
    auto fetch = [&](qint64 volume) {
        // The earlier answer is dropped first; otherwise the wait below would end at once on the
        // old volume.
        detail.reset();
        JournalManager::getJournalDetailWithMagazineID(
            QStringLiteral("m1"), QString::number(volume),
            [&](RequestOperation *, const JournalDetailResInfo::Ptr &answer) { detail = answer; }, nullptr);
        return waitUntil([&] { return detail != nullptr; });
    };
    ASSERT_TRUE(fetch(102));
    EXPECT_EQ(detail->imgs.size(), 6) << "seven entries, one of them no address";
    for (const QUrl &page : detail->imgs)
        EXPECT_EQ(page.scheme(), QStringLiteral("http"));
    EXPECT_FALSE(detail->isFavor);

    bool done = false;
    JournalManager::likeJournal(102, [&](RequestOperation *) { done = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // The check looks into the server's own records, where favours are kept by user id: volume 102
    // is there for user 10001 and not for user 20001.
    EXPECT_TRUE(MagazineDevData::of(server())->favoursOf(10001).contains(102));
    EXPECT_FALSE(MagazineDevData::of(server())->favoursOf(20001).contains(102));
    // The flag is still true from the first request and has to be cleared, or the wait would not
    // wait for the withdrawal.
    done = false;
    JournalManager::unlikeJournal(102, [&](RequestOperation *) { done = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(MagazineDevData::of(server())->favoursOf(10001).contains(102));
    EXPECT_EQ(trainingCount(QStringLiteral("magazine/favor/add")), 1);
}

TEST_F(MineTest, ReadingPositionsKeepOneRecordAVolumeInTheUsersFile)
{
    const UserModel::Ptr li = loginLi();
    auto store = LocalJournalManager::localJournalManager();
    EXPECT_EQ(store->lastReadingPageWithJournal(101), 1u) << "a volume never opened reads as page 1";
    MagazineModel magazine;
    auto newest = JournalModel::create();
    newest->volume_id = 101;
    magazine.volumes = {newest};
    // A magazine counts as new while its newest volume has no stored position. Here volume 101 has
    // none yet.
    EXPECT_TRUE(store->checkLastJournalIsNewWithMagazine(magazine));
    EXPECT_TRUE(store->checkLastJournalIsNewWithMagazine(MagazineModel())) << "no volumes: nothing to look up";

    // Three saves leave two records. The second save for 101 replaces 5 with 2, so the store keeps
    // the page last read and not the furthest one, and the record keeps its place in the list.
    store->saveReadingProgressWithJournalID(101, 5);
    store->saveReadingProgressWithJournalID(102, 3);
    store->saveReadingProgressWithJournalID(101, 2);
    ASSERT_EQ(store->journalArray.size(), 2);
    EXPECT_EQ(store->journalArray.first()->journalID, 101) << "in the order first saved";
    EXPECT_EQ(store->lastReadingPageWithJournal(101), 2u);
    EXPECT_FALSE(store->checkLastJournalIsNewWithMagazine(magazine));

    const QString path = li->userResPath(LocalJournalManager::kFileName);
    EXPECT_EQ(store->filePath(), path);
    // Loading from the path makes a second store from what is on disk, which shows that the saves
    // were written out and did not stay in memory alone.
    auto reread = LocalJournalManager::loadFromFile(path);
    ASSERT_EQ(reread->journalArray.size(), 2);
    EXPECT_EQ(reread->lastReadingPageWithJournal(101), 2u);
    EXPECT_EQ(reread->lastReadingPageWithJournal(102), 3u);
}

TEST_F(MineTest, AMissingOrDamagedPositionFileIsAnEmptyStoreWrittenAnewAtTheNextSave)
{
    const UserModel::Ptr li = loginLi();
    const QString path = li->userResPath(LocalJournalManager::kFileName);
    // The three cases are no file at all, a property list cut off in the middle of a key, and text
    // that is no property list. Each has to load as an empty store.
    for (const QByteArray &content : {QByteArray(), QByteArray("<?xml version=\"1.0\"?><plist><dict><key>journ"),
                                      QByteArray("not a property list at all")}) {
        // The shared store goes before the file is changed. While it lived, the next call would
        // return its positions from memory and the new content would not be read.
        LocalJournalManager::dropShared();
        QFile::remove(path);
        if (!content.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before the store
            // reads the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto store = LocalJournalManager::localJournalManager();
        EXPECT_TRUE(store->journalArray.isEmpty()) << content.constData();
        store->saveReadingProgressWithJournalID(7, 4);
        // The saved position is read back through a new load, so the damaged content must have
        // been replaced by a readable file.
        EXPECT_EQ(LocalJournalManager::loadFromFile(path)->lastReadingPageWithJournal(7), 4u) << content.constData();
    }
}

TEST_F(MineTest, AnotherUserNeverSeesTheReadingPositionsOfTheLast)
{
    const UserModel::Ptr li = loginLi();
    LocalJournalManager::localJournalManager()->saveReadingProgressWithJournalID(101, 6);
    logout(li);
    const UserModel::Ptr wang = loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    // After the change of user the shared call has to give a store bound to the new user's path,
    // not the one still filled with li's position.
    auto store = LocalJournalManager::localJournalManager();
    EXPECT_TRUE(store->journalArray.isEmpty());
    EXPECT_EQ(store->filePath(), wang->userResPath(LocalJournalManager::kFileName));
    // The same volume is saved with another page on purpose: if the two users shared a record, li
    // would read 2 at the end and not 6.
    store->saveReadingProgressWithJournalID(101, 2);
    logout(wang);
    loginLi();
    EXPECT_EQ(LocalJournalManager::localJournalManager()->lastReadingPageWithJournal(101), 6u);
}
