/*
 * Checks the course manager against the development back end: list paging, favourites, course
 * details, the per-user archive and the change of user. Requests answer through a RequestOutcome
 * or a hook's callbacks, while archive tests drop the shared manager so that the next
 * shareCourseManager call has to read the file again. Each test logs in first, since the archive's
 * path comes from the user.
 */
#include "CourseFixture.h"

#include "core/config/AppConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/model/ArchiveWriteQueue.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseStartup.h"
#include "course/data/records/MemoryTaskModel.h"
#include "platform/PropertyList.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each call makes a new object, so two calls with one id give two separate copies of the same
// course. The favourite test depends on that.
CourseModel::Ptr courseWithId(qint64 id, const QString &version = QStringLiteral("1"))
{
    auto course = CourseModel::create();
    course->course_id = id;
    course->course_name = QStringLiteral("课程%1").arg(id);
    course->course_version = version;
    return course;
}

// Keeps the order of the answer, so a comparison with a list checks the sorting as well as the
// contents.
QList<qint64> idsOf(const ResponseObject &answer)
{
    QList<qint64> ids;
    for (const auto &course : answer.listOf<CourseModel>())
        ids.append(course->course_id.toLongLong());
    return ids;
}

class CourseManagers : public CourseTest
{
};

} // namespace

// One downloaded course is placed on each page: 103 among the first twenty, 127 on the second
// page. Only 103 may come back with state 4. 127 stays at 0 although it is in the downloaded list,
// because load-more does not compare its rows with that list.
TEST_F(CourseManagers, TheShouldLearnListPagesAndMarksDownloadedCoursesOnItsFirstPageOnly)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    manager->arrCoursesDownloaded = {courseWithId(103), courseWithId(127)};
    auto first = outcome();
    manager->fetchCoursesShouldLearnWithType(QString(), first->onSucc(), first->onError());
    ASSERT_TRUE(wait(first));
    const auto page = first->answer.listOf<CourseModel>();
    ASSERT_EQ(page.size(), 20);
    for (const auto &course : page)
        EXPECT_EQ(course->downloadState, course->course_id.toLongLong() == 103 ? 4 : 0) << course->course_name.toStdString();

    auto more = outcome();
    // The item_id of the last row is the cursor, so the second page begins right after the first
    // one ends.
    manager->loadMoreCourseWithType(QString(), page.last()->item_id, {0, 1}, more->onSucc(), more->onError());
    ASSERT_TRUE(wait(more));
    // The courses li has not passed: twenty, then 124 and the scenario course.
    EXPECT_EQ(idsOf(more->answer), (QList<qint64>{124, 127}));
    for (const auto &course : more->answer.listOf<CourseModel>())
        EXPECT_EQ(course->downloadState, 0) << "load-more marks nothing";
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id"),
              page.last()->item_id.toString());
}

// The two copies are unrelated objects with the same id, standing for a list row and an open
// detail page. A switch has to reach both before the server answers, and a failure has to put both
// back, whichever direction the switch went.
TEST_F(CourseManagers, AFavouriteSwitchShowsOnEveryCopyAndIsUndoneWhenItFails)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    const auto listCopy = courseWithId(107);
    const auto detailCopy = courseWithId(107);

    data().setFault(QStringLiteral("course/insertFavorite"), CourseDevData::FaultKind::ServerError);
    auto failed = outcome();
    manager->collectCourse(listCopy, failed->onSucc(), failed->onError());
    // Checked before the wait on purpose: after it, the failure has already undone the switch.
    EXPECT_TRUE(listCopy->is_favor());
    EXPECT_TRUE(detailCopy->is_favor()) << "at once, on every copy";
    ASSERT_TRUE(wait(failed));
    EXPECT_EQ(failed->errors, 1);
    EXPECT_FALSE(listCopy->is_favor());
    EXPECT_FALSE(detailCopy->is_favor());

    data().clearFaults();
    auto collected = outcome();
    manager->collectCourse(detailCopy, collected->onSucc(), collected->onError());
    ASSERT_TRUE(wait(collected));
    EXPECT_TRUE(listCopy->is_favor());
    // The back end's own set is looked at too, since the local copies change before the server has
    // agreed.
    EXPECT_TRUE(data().favourites.value(10001).contains(107));

    // A dropped connection takes the other error path, reported as a network error. Here undoing
    // means becoming a favourite again.
    data().setFault(QStringLiteral("course/deleteFavorite"), CourseDevData::FaultKind::Drop);
    auto dropped = outcome();
    manager->deleteCollectCourse(listCopy, dropped->onSucc(), dropped->onError());
    EXPECT_FALSE(detailCopy->is_favor());
    ASSERT_TRUE(wait(dropped));
    EXPECT_TRUE(dropped->error->isNetworkError);
    EXPECT_TRUE(listCopy->is_favor());
    EXPECT_TRUE(detailCopy->is_favor());

    data().clearFaults();
    auto deleted = outcome();
    manager->deleteCollectCourse(listCopy, deleted->onSucc(), deleted->onError());
    ASSERT_TRUE(wait(deleted));
    EXPECT_FALSE(data().favourites.value(10001).contains(107));
    EXPECT_EQ(lastQuery(QStringLiteral("course/deleteFavorite")).queryItemValue("course_id"), QStringLiteral("107"));
}

// The same id is asked for offline and then online. Offline the manager hands out the very object
// in its downloaded list and sends nothing; online the request goes out although a downloaded copy
// exists, and a different object comes back.
TEST_F(CourseManagers, ACourseDetailComesFromTheDownloadedCopyOnlyWhileOffline)
{
    loginLi();
    installCourseHooks();
    const auto manager = CourseManager::shareCourseManager();
    const auto downloaded = courseWithId(105);
    downloaded->downloadState = CourseModel::Downloaded;
    manager->arrCoursesDownloaded = {downloaded};

    AppConfig::sharedConfig()->setIsReachAble(false);
    auto offline = outcome();
    manager->fetchCourseInfoWithId(QStringLiteral("105"), offline->onSucc(), offline->onError());
    // There is no wait before this check, so an offline answer delivered later through the event
    // loop would fail here.
    EXPECT_EQ(offline->successes, 1) << "answered before the call returns";
    EXPECT_EQ(offline->answer.as<CourseModel>(), downloaded);
    EXPECT_EQ(trainingCount(QStringLiteral("course/getInfo")), 0);

    AppConfig::sharedConfig()->setIsReachAble(true);
    ModelPtr routed;
    ErrorInfoPtr routedError;
    CourseHooks::shared().fetchCourseInfoWithId(
        QStringLiteral("105"), [&](const ModelPtr &course) { routed = course; },
        [&](const ErrorInfoPtr &error) { routedError = error; });
    // Waiting for either callback lets an unexpected error fail at the next line instead of
    // running into the timeout.
    ASSERT_TRUE(waitUntil([&] { return routed || routedError; }));
    ASSERT_TRUE(routed);
    EXPECT_NE(routed, downloaded);
    EXPECT_EQ(std::dynamic_pointer_cast<CourseModel>(routed)->course_name, QStringLiteral("项目管理基础"));
    EXPECT_EQ(lastQuery(QStringLiteral("course/getInfo")).queryItemValue("course_id"), QStringLiteral("105"));

    CourseHooks::shared().fetchCourseInfoWithId(
        QStringLiteral("999"), [&](const ModelPtr &course) { routed = course; },
        [&](const ErrorInfoPtr &error) { routedError = error; });
    // routed still holds course 105 from the call before, so only the error can signal the end of
    // this one.
    ASSERT_TRUE(waitUntil([&] { return routedError != nullptr; }));
    EXPECT_EQ(routedError->errorCode.toInt(), 20001);
    // Hooks outlive the test, so the ones installed above are taken out again.
    CourseHooks::shared() = {};
}

// Fills a per-course record and the download lists, lets the archive be written, then reads
// everything back through a new manager. The second half clears the stored positions in two ways
// that leave different values behind.
TEST_F(CourseManagers, PerCourseRecordsAndTheDownloadListsSurviveTheArchive)
{
    const UserModel::Ptr li = loginLi();
    const auto manager = CourseManager::shareCourseManager();
    const auto fresh = manager->additionOfCourseId(qint64(301));
    EXPECT_EQ(fresh->getVideoPlayedSecondsWithNodeID("v"), 0);
    EXPECT_EQ(fresh->getLastPlayedSecondsWithNodeID("v"), 0);
    // A PDF that was never opened reads as page index 1, while media start at 0.
    EXPECT_EQ(fresh->getPdfReadIndexWithNodeId("p"), 1);
    EXPECT_FALSE(QFile::exists(li->userResPath(CourseManager::kFileName))) << "made, not saved";
    EXPECT_EQ(manager->additionOfCourseId(QStringLiteral("301")), fresh) << "one record per id, number or text";

    fresh->setVidoPlayedSeconds(100, 5, "v");
    // The second call replaces both values for the node: seconds played go from 100 to 120.5 and
    // the last position from 5 to 30. The archive must return the later pair.
    fresh->setVidoPlayedSeconds(120.5f, 30, "v");
    fresh->setPdfReadIndex(7, "p");
    fresh->haveShownEvaluation = true;
    auto updating = courseWithId(301, QStringLiteral("2"));
    updating->downloadState = CourseModel::Updating;
    auto memory = MemoryTaskModel::create();
    memory->to_expire = 3600;
    // A MemoryTaskModel with its own to_expire field shows whether the archive restores the task's
    // class and not just the fields tasks have in common.
    updating->setPass_way(memory);
    auto chapter = ChapterModel::create();
    auto video = CourseWareModel::create();
    video->node_id = "v";
    video->courseware_type = CourseWareModel::Video;
    chapter->chapter_node_list = {video};
    updating->arrCourseChapter = {chapter};
    manager->arrCoursesDownloaded = {updating};
    manager->arrCoursesDownload = {qint64(301)};
    manager->wifiAutoDownload = true;
    manager->coursewareFinishedWithNodeId("v");
    manager->learningCourseWare(video, updating);
    // The archive is written through a queue. Without this wait the file might not exist yet, or
    // the next manager could read an older state.
    ArchiveWriteQueue::shared().waitForWrites();
    ASSERT_TRUE(QFile::exists(li->userResPath(CourseManager::kFileName)));

    // Dropping the shared manager forces the next call to build one from the file; otherwise the
    // checks would only see values still in memory.
    CourseManager::dropShared();
    const auto reread = CourseManager::shareCourseManager();
    ASSERT_NE(reread, manager);
    const auto record = reread->additionOfCourseId(qint64(301));
    EXPECT_FLOAT_EQ(record->getVideoPlayedSecondsWithNodeID("v"), 120.5);
    EXPECT_FLOAT_EQ(record->getLastPlayedSecondsWithNodeID("v"), 30);
    EXPECT_EQ(record->getPdfReadIndexWithNodeId("p"), 7);
    EXPECT_TRUE(record->haveShownEvaluation);
    ASSERT_TRUE(record->lastCourseWare);
    EXPECT_EQ(record->lastCourseWare->node_id, QStringLiteral("v"));
    ASSERT_EQ(reread->arrCoursesDownloaded.size(), 1);
    const auto copy = reread->arrCoursesDownloaded.first();
    EXPECT_EQ(copy->downloadState, CourseModel::Updating);
    const auto task = std::dynamic_pointer_cast<MemoryTaskModel>(copy->storedPassWay());
    ASSERT_TRUE(task) << "the task keeps its kind";
    EXPECT_EQ(task->to_expire, 3600);
    EXPECT_EQ(copy->countOfCourseWare(), 1);
    EXPECT_TRUE(reread->existInDownload(QStringLiteral("301")));
    EXPECT_TRUE(reread->wifiAutoDownload);
    EXPECT_FALSE(reread->firstWifiAutoDownloadSetting == false);
    EXPECT_TRUE(reread->isCoursewareFinished("v"));
    EXPECT_TRUE(reread->isCourseUpdateing(qint64(301)));

    // Clearing the positions: media at 0, PDFs at page index 0, nothing else touched.
    auto pdf = CourseWareModel::create();
    pdf->node_id = "p";
    pdf->courseware_type = CourseWareModel::Pdf;
    auto practice = CourseWareModel::create();
    practice->node_id = "x";
    practice->courseware_type = CourseWareModel::Practice;
    copy->arrCourseChapter.first()->chapter_node_list.append({pdf, practice});
    // The practice courseware gets a page index it would not normally have, to show that clearing
    // goes by the courseware's type and not by which ids have an entry.
    record->pdfPageIndexDic.insert("x", 9);
    reread->clearIndexOfCourse(copy);
    EXPECT_FALSE(record->lastCourseWare);
    EXPECT_EQ(record->getVideoPlayedSecondsWithNodeID("v"), 0);
    // Clearing the index stores 0, which differs from the 1 of a PDF that was never opened.
    EXPECT_EQ(record->getPdfReadIndexWithNodeId("p"), 0);
    EXPECT_EQ(record->getPdfReadIndexWithNodeId("x"), 9);
    reread->clearCourseAdditionalCache(qint64(301));
    // After the cache is cleared the node reads as 1, like one never recorded, where
    // clearIndexOfCourse left 0.
    EXPECT_EQ(record->getPdfReadIndexWithNodeId("p"), 1);
    EXPECT_TRUE(record->haveShownEvaluation) << "the flags stay";
}

// Writes four kinds of bad archive to the user's path and expects the same defaults after each.
// The first two cannot be parsed, the third parses but has a list where a map belongs, and the
// fourth has the right keys with values of the wrong type at several depths.
TEST_F(CourseManagers, AMissingCorruptOrMistypedArchiveGivesAFreshManagerSilently)
{
    const UserModel::Ptr li = loginLi();
    const QString path = li->userResPath(CourseManager::kFileName);
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    // Course 9 is a proper record whose inner values are wrong: text for a number, text for the
    // seconds, text for a page index. Course 10 is not a record at all. One bad entry must not
    // stop the rest from being read.
    const QVariantMap mistyped{
        {"arrCoursesDownloaded", QStringLiteral("not a list")},
        {"wifiAutoDownload", QVariantList{1}},
        {"courseAdditionalInfoMapping",
         QVariantMap{{"9", QVariantMap{{"$class", "CourseAdditionalInfoModel"},
                                       {"videoPlayedSeconds", QVariantMap{{"a", QStringLiteral("abc")},
                                                                          {"b", QVariantMap{{"PlayedSecondsKey", "x"}}}}},
                                       {"pdfPageIndexDic", QVariantMap{{"c", QStringLiteral("seven")}}}}},
                     {"10", QStringLiteral("nonsense")}}},
    };
    // The explicit length of 9 counts the two control bytes and the seven letters. Without it the
    // byte array would end at the leading zero byte and the case would test an empty file.
    const Case cases[] = {
        {"not a property list", QByteArray("\x00\x01garbage", 9)},
        {"truncated", PropertyList::toXml(QVariantMap{{"wifiAutoDownload", true}}).left(60)},
        {"a list at the root", PropertyList::toXml(QVariantList{1, 2})},
        {"mistyped values", PropertyList::toXml(mistyped)},
    };
    for (const Case &c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // The bytes must be on disk before the manager is made, since they are read when it is
        // built.
        CourseManager::dropShared();
        const auto manager = CourseManager::shareCourseManager();
        EXPECT_TRUE(manager->arrCoursesDownloaded.isEmpty()) << c.what;
        EXPECT_FALSE(manager->wifiAutoDownload) << c.what;
        EXPECT_TRUE(manager->firstWifiAutoDownloadSetting) << c.what;
        // Course 9 is the id used in the mistyped case; in the other cases it has no record. Both
        // ways must end in the same defaults: 0 for media and 1 for a PDF.
        const auto record = manager->additionOfCourseId(qint64(9));
        EXPECT_EQ(record->getVideoPlayedSecondsWithNodeID("a"), 0) << c.what;
        EXPECT_EQ(record->getVideoPlayedSecondsWithNodeID("b"), 0) << c.what;
        EXPECT_EQ(record->getLastPlayedSecondsWithNodeID("b"), 0) << c.what;
        EXPECT_EQ(record->getPdfReadIndexWithNodeId("c"), 1) << c.what;
    }
}

// Both users store a page index for the same course and node, li 4 and wang 9, and each must find
// their own after the other has been logged in. A shared archive or a manager kept across logout
// would show the wrong number.
TEST_F(CourseManagers, EachUserFindsTheirOwnRecordsAfterLoggingInAgain)
{
    const UserModel::Ptr li = loginLi();
    CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->setPdfReadIndex(4, "p");
    CourseManager::shareCourseManager()->arrCoursesDownloaded = {courseWithId(101)};
    logout(li);
    EXPECT_FALSE(CourseManager::existingManager()) << "dropped at logout";

    const UserModel::Ptr wang = loginWang();
    // Checked before shareCourseManager is called, because that call makes a manager itself and
    // would hide whether login had done so.
    ASSERT_TRUE(CourseManager::existingManager()) << "made again at login";
    auto other = CourseManager::shareCourseManager();
    EXPECT_EQ(other->additionOfCourseId(qint64(101))->getPdfReadIndexWithNodeId("p"), 1);
    EXPECT_TRUE(other->arrCoursesDownloaded.isEmpty());
    other->additionOfCourseId(qint64(101))->setPdfReadIndex(9, "p");
    logout(wang);

    loginLi();
    // The test does not wait for the write queue before this login, so a logout followed at once
    // by a login has to bring back the 4.
    EXPECT_EQ(CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->getPdfReadIndexWithNodeId("p"), 4);
    EXPECT_EQ(CourseManager::shareCourseManager()->arrCoursesDownloaded.size(), 1);
    logout(UserModel::currentUser());
    loginWang();
    EXPECT_EQ(CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->getPdfReadIndexWithNodeId("p"), 9);
}

// A request outlives the session that sent it. Li's list is held back while li logs out and wang
// logs in, and the two managers are given different downloaded courses, so the marks on the answer
// show whose list was used.
TEST_F(CourseManagers, AListAnswerAfterLogoutReachesOnlyItsCaller)
{
    const UserModel::Ptr li = loginLi();
    const auto leaving = CourseManager::shareCourseManager();
    leaving->arrCoursesDownloaded = {courseWithId(103)};
    data().setFault(QStringLiteral("course/list"), CourseDevData::FaultKind::Delay, 300);
    auto late = outcome();
    leaving->fetchCoursesShouldLearnWithType(QString(), late->onSucc(), late->onError());
    // The server must have received the request before the logout, so that it is li's request that
    // is still under way.
    ASSERT_TRUE(waitUntil([this] { return trainingCount(QStringLiteral("course/list")) > 0; }));
    logout(li);
    loginWang();
    const auto next = CourseManager::shareCourseManager();
    // 104 is the counter-check: if the answer were marked from this manager, 104 would get state 4
    // and 103 would get 0.
    next->arrCoursesDownloaded = {courseWithId(104)};
    ASSERT_TRUE(wait(late));
    EXPECT_EQ(late->successes, 1) << "the caller hears of it";
    const auto rows = late->answer.listOf<CourseModel>();
    ASSERT_FALSE(rows.isEmpty());
    for (const auto &course : rows)
        EXPECT_EQ(course->downloadState, course->course_id.toLongLong() == 103 ? 4 : 0)
            << "marked by the lists of the manager that asked, not the next user's";
    // The late answer must not bring the old manager back as the shared one.
    EXPECT_EQ(CourseManager::shareCourseManager(), next);
}
