/*
 * Checks the download list from its single cell up to a page working on a running course download.
 * The cell test sets record states by hand, and the registry test saves records to an archive and
 * loads them again. The page test starts a throttled download through CourseManager, then presses
 * the cell's buttons and watches the same shared record change. A task identifier of -1 marks a
 * record that has not been started or was stopped, and button titles and stopping depend on it.
 */
#include "CourseDownloadFixture.h"

#include "course/data/CourseIds.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/download/KvTaskManager.h"
#include "course/screens/KvDownloadCell.h"
#include "course/screens/KvDownloadsController.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kCourse = 125;

class KvDownloads : public CourseDownloadTest
{
protected:
    // Lays the table out first, so the cell reflects the latest reload. Fetch it again after each
    // action, since a reload may put another cell in the row. The result is null when the row has
    // no cell of this type.
    KvDownloadCell *cellOf(KvDownloadsController *page, int row)
    {
        page->tableView()->layoutIfNeeded();
        return qobject_cast<KvDownloadCell *>(page->tableView()->cellForRow(IndexPath{0, row}));
    }
};

} // namespace

TEST_F(KvDownloads, ACellShowsStartResumePauseOrReady)
{
    struct Case
    {
        qint64 identifier;
        bool downloading;
        bool complete;
        const char *start;
        bool stopEnabled;
        bool ready;
    };
    // Identifier and downloading flag choose the title: -1 gives Start, 7 at rest gives Resume, 7
    // while downloading gives Pause. Completion overrides both and shows the ready label.
    for (const Case &c : {Case{-1, false, false, "Start", false, false}, Case{7, false, false, "Resume", true, false},
                          Case{7, true, false, "Pause", true, false}, Case{7, false, true, "", false, true}}) {
        auto task = std::make_shared<KvDownloadTask>();
        task->fileName = QStringLiteral("讲义.pdf");
        task->setTaskIdentifier(c.identifier);
        task->setIsDownloading(c.downloading);
        task->setDownloadProgress(0.4);
        // Set after the progress, so the check below can tell whether completing raises 0.4 to
        // something else.
        task->setDownloadComplete(c.complete);
        KvDownloadCell cell;
        cell.configureDataWithModel(task);
        EXPECT_EQ(cell.readyLabel()->isHidden(), !c.ready) << c.start;
        if (!c.ready) {
            EXPECT_EQ(cell.startButton()->title(), QLatin1String(c.start));
            EXPECT_EQ(cell.stopButton()->isEnabled(), c.stopEnabled) << c.start;
        } else {
            EXPECT_TRUE(cell.startButton()->isHidden());
            EXPECT_EQ(task->downloadProgress(), 0.4) << "completing an older record keeps its progress";
        }
    }
}

TEST_F(KvDownloads, TheOlderRegistryKeepsItsRecordsInTheUsersArchive)
{
    loginLi();
    QTemporaryDir dir;
    // An explicit path in a temporary folder keeps the test off the archive of the logged-in user.
    const QString path = dir.filePath(KvTaskManager::kArchiveName);
    KvTaskManager registry;
    // The address is just a key here; nothing is downloaded. Its escaped space shows that the link
    // still matches after saving and loading.
    const auto task = registry.createTaskWithUrl(QUrl(QStringLiteral("http://127.0.0.1:1/files/a%20b.pdf")));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->taskIdentifier(), -1);
    EXPECT_TRUE(task->fileDir().endsWith(QLatin1String("KvDownload")));
    task->setDownloadProgress(0.5);
    ASSERT_TRUE(registry.saveToFile(path));
    const auto loaded = KvTaskManager::loadFromFile(path);
    ASSERT_EQ(loaded->arrDownloadTask().size(), 1);
    // The lookup by link and the mapping must work on the loaded registry too, not just its list
    // of tasks.
    EXPECT_EQ(loaded->taskForUrlString(task->linkDownload)->downloadProgress(), 0.5);
    EXPECT_TRUE(loaded->dicTaskMapping().contains(task->linkDownload));
    // A missing archive loads as an empty registry, not as null, so callers can use the result
    // directly.
    EXPECT_TRUE(KvTaskManager::loadFromFile(dir.filePath(QStringLiteral("missing.plist")))->arrDownloadTask().isEmpty());
}

TEST_F(KvDownloads, TheFileListPausesResumesAndStopsTheCoursesRecord)
{
    loginLi();
    setupEngine();
    // This page is never put on a stage, so the test deletes it itself.
    auto *page = new KvDownloadsController;
    page->setCourse(courseWithId(kCourse));
    page->view();
    EXPECT_EQ(page->title(), QStringLiteral("Downloads"));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0) << "no record: an empty list";
    // The service holds a plain pointer to its delegate. The page has to take it back when
    // destroyed, or the next report would go to a dead object.
    EXPECT_EQ(KvDownloadService::shareDownloadService()->delegate(), static_cast<KvDownloadDelegate *>(page));
    delete page;
    EXPECT_EQ(KvDownloadService::shareDownloadService()->delegate(), nullptr) << "the page does not outlive itself there";

    // Slows the package down so the download is still running when the buttons are pressed.
    packages().switches.bytesPerSecond = 200 * 1024;
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    CourseResDownloadTask::Ptr record;
    ASSERT_TRUE(waitUntil([&] {
        record = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(CourseIds::text(kCourse));
        // Progress above 0 shows that bytes have arrived, so the pause below has something to
        // keep.
        return record && record->downloadProgress() > 0;
    }, 10000));

    ControllerTest::Stage stage;
    auto *list = new KvDownloadsController;
    list->setCourse(courseWithId(kCourse));
    stage.setRoot(new NavigationController(list));
    stage.settle();
    ASSERT_EQ(list->tableView()->numberOfRows(0), 1);
    KvDownloadCell *cell = cellOf(list, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->startButton()->title(), QStringLiteral("Pause"));
    stage.settle();
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("download-file-list.png")));

    cell->startButton()->activate();
    EXPECT_FALSE(record->isDownloading());
    // The flag changes at once, but the resume data arrives later. Resuming before it is on disk
    // would not test a continued download.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(record->resumeDataUrl()); }, 10000)) << "a pause keeps resume data";
    cell = cellOf(list, 0);
    EXPECT_EQ(cell->startButton()->title(), QStringLiteral("Resume"));
    cell->startButton()->activate();
    EXPECT_TRUE(record->isDownloading());
    cell = cellOf(list, 0);
    cell->stopButton()->activate();
    cell = cellOf(list, 0);
    // Stopping, unlike pausing, gives up the identifier, so the record is back in the Start state
    // with stop disabled.
    EXPECT_EQ(record->taskIdentifier(), -1);
    EXPECT_EQ(cell->startButton()->title(), QStringLiteral("Start"));
    EXPECT_FALSE(cell->stopButton()->isEnabled());
    // Stop all skips what never started; a report about another record changes nothing.
    list->stopAllDownloadsButtonClicked(nullptr);
    EXPECT_EQ(record->taskIdentifier(), -1);
    auto stranger = std::make_shared<KvDownloadTask>();
    // The stranger has no row in this list, so the report must neither change the title nor fail
    // for want of a cell.
    list->bytesReceived(1, 2, stranger);
    EXPECT_EQ(cellOf(list, 0)->startButton()->title(), QStringLiteral("Start"));
    packages().switches = {};
}
