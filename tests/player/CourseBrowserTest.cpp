#include "PlayerFixture.h"

#include "common/TestSupport.h"
#include "course/data/CourseWareManager.h"
#include "course/data/ToSendCourseWare.h"
#include "course/data/files/DownloadFileManger.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "endpoints/PdfSamples.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/pdf/PdfPageView.h"
#include "platform/ui/Application.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "player/screens/BrowserReaderViewController.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseWareUnlockView.h"
#include "player/screens/EBCatalogViewController.h"
#include "player/screens/EBDownloadErrorController.h"
#include "player/screens/EBFastButton.h"
#include "player/screens/EBHintView.h"
#include "player/screens/EBToolBar.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/ImageUnitProcessor.h"
#include "player/screens/PDFUnitProcessor.h"
#include "player/screens/ProcessorFactory.h"
#include "player/screens/QZ_MediaPlayerController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

class CourseBrowser : public PlayerTest
{
protected:
    static unsigned pre(ElearningBrowserController *browser) { return browser->toolbar()->btnPre()->status(); }
    static unsigned next(ElearningBrowserController *browser) { return browser->toolbar()->btnNext()->status(); }
    static void tap(EBFastButton *button) { button->btnBackground()->activate(); }
    void readOnServer(const QStringList &nodes)
    {
        for (const QString &node : nodes)
            data().readNodes[kUser].insert(node);
    }
    QZ_MediaPlayerController *player() const
    {
        return m_browser ? qobject_cast<QZ_MediaPlayerController *>(m_browser->currentViewController()) : nullptr;
    }
    // Gives the node another courseware type in the back end's records only.
    void setServerType(qint64 courseId, const QString &nodeId, int type)
    {
        QJsonArray chapters = data().course(courseId)->chapters;
        for (qsizetype i = 0; i < chapters.size(); ++i) {
            QJsonObject chapter = chapters.at(i).toObject();
            QJsonArray nodes = chapter.value(QStringLiteral("chapter_node_list")).toArray();
            for (qsizetype j = 0; j < nodes.size(); ++j) {
                QJsonObject node = nodes.at(j).toObject();
                if (node.value(QStringLiteral("node_id")).toString() == nodeId)
                    node.insert(QStringLiteral("courseware_type"), type);
                nodes.replace(j, node);
            }
            chapter.insert(QStringLiteral("chapter_node_list"), nodes);
            chapters.replace(i, chapter);
        }
        data().course(courseId)->chapters = chapters;
    }
    static int unlockOverlays()
    {
        int count = 0;
        for (QWidget *widget : QApplication::allWidgets())
            count += qobject_cast<CourseWareUnlockView *>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(CourseBrowser, FactoryKnowsTheFivePlayableKinds)
{
    for (const qint64 type : {0, 6, -1}) {
        EXPECT_EQ(ProcessorFactory::processorOfType(type), nullptr) << type;
    }
    for (const qint64 type : {1, 2, 3, 4, 5}) {
        std::unique_ptr<BaseUnitProcessor> processor(ProcessorFactory::processorOfType(type));
        EXPECT_TRUE(processor) << type;
    }
}

TEST_F(CourseBrowser, PreviousAndNextFollowTheUnlockRule)
{
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    EXPECT_EQ(browser->title(), QStringLiteral("视频课件 1"));
    EXPECT_EQ(pre(browser), 0u) << "first courseware";
    EXPECT_EQ(next(browser), 1u) << "the next one is locked";
    tap(browser->toolbar()->btnNext());
    EXPECT_EQ(browser->currentCourseWare()->node_id, QStringLiteral("10101")) << "a locked step is ignored";
    savePicture(QStringLiteral("player-browser.png"));

    // Completing the courseware reports it, shows the unlock hint for 5 s and opens the next.
    processor()->onComplete();
    ASSERT_TRUE(waitForReads(1));
    ASSERT_TRUE(waitUntil([&] { return next(browser) == 2u; }));
    stage().settle(1);
    EXPECT_EQ(browser->hintUnlock()->alpha(), 1.0);
    EXPECT_EQ(browser->hintPass()->alpha(), 0.0);
    savePicture(QStringLiteral("player-browser-hint.png"));
    tick(5.5);
    EXPECT_EQ(browser->hintUnlock()->alpha(), 0.0);
    EXPECT_FALSE(browser->barsVisible()) << "the bars hide 5 s after the report";
    // A key brings them back as a tap on the picture does, so the keyboard reaches them.
    QTest::keyClick(Application::shared()->mainWidget(), Qt::Key_Shift);
    EXPECT_TRUE(browser->barsVisible()) << "a key shows the hidden bars";
    tick(5.5);
    EXPECT_FALSE(browser->barsVisible());

    // A document courseware opens in its reader; title and toolbar follow.
    tap(browser->toolbar()->btnNext());
    EXPECT_EQ(browser->currentCourseWare()->node_id, QStringLiteral("10102"));
    EXPECT_EQ(browser->title(), QStringLiteral("文档课件 2"));
    EXPECT_TRUE(qobject_cast<PDFUnitProcessor *>(browser->currentProcessor()));
    EXPECT_EQ(pre(browser), 2u);
    tap(browser->toolbar()->btnPre());
    EXPECT_EQ(browser->currentCourseWare()->node_id, QStringLiteral("10101"));

    // At the last courseware next is grey; a locked courseware before it shows the lock.
    browser->processCourseWare(wareOf(course, QStringLiteral("10105")));
    EXPECT_EQ(next(browser), 0u);
    EXPECT_EQ(pre(browser), 1u);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1);
}

TEST_F(CourseBrowser, APictureCompletesOnItsFifthSecondAndReportsOnce)
{
    // The evaluation invitation is the course screens'.
    installCourseScreenHooks();
    readOnServer({"10101", "10102", "10103", "10104"});
    auto course = courseWithChapters(101);
    openBrowser(course, QStringLiteral("10105"));
    auto *picture = qobject_cast<ImageUnitProcessor *>(processor());
    ASSERT_TRUE(picture);
    tick(3);
    EXPECT_EQ(picture->duration(), 0) << "time before the picture loaded does not count";
    ASSERT_TRUE(waitUntil([&] { return picture->loaded(); }));
    tick(4);
    EXPECT_EQ(picture->duration(), 4);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
    tick(1);
    EXPECT_TRUE(wareOf(course, QStringLiteral("10105"))->has_read);
    ASSERT_TRUE(waitForReads(1));

    // Every courseware read and the learning pass way passed: the bars stay and the
    // evaluation prompt opens for the course.
    ASSERT_TRUE(waitUntil([&] { return EvaluateEntrance::current() && EvaluateEntrance::current()->course() == course; }));
    tick(6);
    EXPECT_TRUE(m_browser->barsVisible());
    picture->addOneSecond();
    picture->resumeTimer();
    tick(3);
    EXPECT_FALSE(picture->isCounting());
    stage().settle(1);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1) << "a read picture never reports again";
}

TEST_F(CourseBrowser, BackAsksWhileTheCoursewareIsUnread)
{
    readOnServer({"10101", "10102", "10103", "10104"});
    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10105"));
    auto *picture = qobject_cast<ImageUnitProcessor *>(processor());
    ASSERT_TRUE(waitUntil([&] { return picture->loaded(); }));
    ASSERT_TRUE(picture->isCounting());

    browser->actionAutoBack(nullptr);
    AlertView *ask = alertSaying(QStringLiteral("您还未完成学习，是否继续学习?"));
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->buttonTitleAtIndex(ask->cancelButtonIndex()), QStringLiteral("继续"));
    press(ask, QStringLiteral("继续"));
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), browser);
    EXPECT_TRUE(picture->isCounting());

    browser->actionAutoBack(nullptr);
    press(alertSaying(QStringLiteral("您还未完成学习，是否继续学习?")), QStringLiteral("放弃"));
    stage().settle();
    EXPECT_NE(navigation()->topViewController(), browser);
    EXPECT_FALSE(picture && picture->isCounting()) << "leaving stops the processor";
}

TEST_F(CourseBrowser, ReadingTheLastCoursewareOffersThePassWayUnlessItHasNone)
{
    // Course 104's pass way is of a kind that reading only unlocks.
    readOnServer({"10401", "10402"});
    auto course = courseWithChapters(104);
    int unlocked = 0;
    auto *browser = openBrowser(course, QStringLiteral("10403"));
    QObject owner;
    browser->setDelegate(&owner, ElearningBrowserDelegate{
                                     .elearningBrowserDidUnlockAll = [&](ElearningBrowserController *) { ++unlocked; },
                                 });
    processor()->onComplete();
    ASSERT_TRUE(waitUntil([] { return alertSaying(QStringLiteral("恭喜完成课程解锁,还有通过方式等你去挑战")); }));
    AlertView *alert = alertSaying(QStringLiteral("恭喜完成课程解锁,还有通过方式等你去挑战"));
    EXPECT_EQ(alert->buttonTitleAtIndex(alert->cancelButtonIndex()), QStringLiteral("下次再说"));
    press(alert, QStringLiteral("去挑战"));
    stage().settle();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(course->read_state, 2);
    closeAlerts();
    back();

    // The same report for a course whose pass way is of type -1: no alert.
    data().readNodes[kUser].remove(QStringLiteral("10403"));
    auto none = courseWithChapters(104);
    none->pass_way()->pass_type = -1;
    openBrowser(none, QStringLiteral("10403"));
    processor()->onComplete();
    ASSERT_TRUE(waitForReads(2));
    ASSERT_TRUE(waitUntil([&] { return none->read_state == 2; }));
    stage().settle(1);
    EXPECT_FALSE(alertSaying(QStringLiteral("恭喜完成课程解锁,还有通过方式等你去挑战")));
}

TEST_F(CourseBrowser, CatalogueShowsQueuedReportsAsReadAndRefusesLockedRows)
{
    auto queued = ToSendCourseWare::create();
    queued->courseId = qint64(101);
    queued->nodeId = QStringLiteral("10102");
    CourseWareManager::shareCourseWareManager()->toSendCourseWares.append(queued);

    auto course = courseWithChapters(101);
    auto *browser = openBrowser(course, QStringLiteral("10101"));
    browser->toolbar()->btnCatagory()->activate();
    stage().settle();
    auto *catalog = browser->catalogController();
    ASSERT_TRUE(catalog);
    ASSERT_TRUE(waitUntil([&] { return catalog->tableView()->numberOfRows(0) == 7; }));
    stage().settle();
    savePicture(QStringLiteral("player-catalogue.png"));
    auto rowWare = [&](int row) {
        auto *object = qobject_cast<CourseChapterCellObj *>(catalog->model()->objectAtIndexPath(IndexPath{0, row}));
        return object ? object->courseWare() : nullptr;
    };
    ASSERT_EQ(rowWare(2)->node_id, QStringLiteral("10102"));
    EXPECT_TRUE(rowWare(2)->has_read) << "its report still waits in the queue";

    auto tapRow = [&](int row) {
        catalog->tableView()->selectRow(IndexPath{0, row}, false, TableView::ScrollPosition::None);
        catalog->tableView()->delegate()->didSelectRow(catalog->tableView(), IndexPath{0, row});
    };
    ASSERT_EQ(rowWare(6)->status, CourseWareModel::Locked);
    tapRow(6);
    stage().settle(0.6);
    EXPECT_EQ(unlockOverlays(), 1);
    EXPECT_TRUE(browser->presentedViewController()) << "the catalogue stays open";
    stage().settle(2);

    tapRow(1);
    stage().settle();
    EXPECT_EQ(browser->currentCourseWare(), rowWare(1));
    EXPECT_FALSE(browser->presentedViewController());
}

// The document between the audio and the video of course 109 is served, opens in its reader,
// and reading it to its last page unlocks the video after it.
TEST_F(CourseBrowser, TheDocumentOfTheMediaCourseOpensAndUnlocksTheVideoAfterIt)
{
    readOnServer({"10901"});
    auto course = courseWithChapters(109);
    auto *browser = openBrowser(course, QStringLiteral("10902"));
    EXPECT_EQ(browser->title(), QStringLiteral("文档课件 2"));
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    ASSERT_TRUE(unit);
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return unit->reader() && unit->reader()->currentPage() > 0;
    }));
    EXPECT_EQ(next(browser), 1u) << "视频课件 3 waits for the document";
    unit->reader()->showDocumentPage(PdfSamples::kLecturePages);
    ASSERT_TRUE(waitForReads(1));
    ASSERT_TRUE(waitUntil([&] { return next(browser) == 2u; }));
    tap(browser->toolbar()->btnNext());
    EXPECT_EQ(browser->title(), QStringLiteral("视频课件 3"));
}

// A courseware that cannot be opened (a document whose copy is unreadable, a video whose
// record cannot be fetched) puts its error page in place of the audio before it: the old
// screen never stays under the new title.
TEST_F(CourseBrowser, ACoursewareThatCannotOpenReplacesTheScreenBeforeIt)
{
    readOnServer({"10901", "10902"});
    auto course = courseWithChapters(109);
    for (const QString &node : {QStringLiteral("10902"), QStringLiteral("10903")}) {
        auto *browser = openBrowser(course, QStringLiteral("10901"));
        ASSERT_TRUE(waitUntil([&] { return player() != nullptr; }));
        if (node == QStringLiteral("10902")) {
            const QString cached = DownloadFileManger::shareDownloadFileManager()->filepathWithUrl(
                QUrl(wareOf(course, node)->courseware_url));
            QDir().mkpath(QFileInfo(cached).absolutePath());
            QFile file(cached);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(PdfSamples::damaged());
        } else {
            data().setFault(QStringLiteral("chapter/node/getNodeResource"), CourseDevData::FaultKind::ServerError);
        }
        browser->processCourseWare(wareOf(course, node));
        ASSERT_TRUE(waitUntil([&] {
            stage().settle(0.1);
            return qobject_cast<EBDownloadErrorController *>(browser->currentViewController()) != nullptr;
        })) << node.toStdString();
        EXPECT_EQ(player(), nullptr);
        data().clearFaults();
        closeAlerts();
        back();
    }
}

// The video's record comes from the answer cache at once and then from the network: one
// player opens, and the network's answer only brings its practices up to date, so no second
// player takes over while the first loads.
TEST_F(CourseBrowser, AVideoWhoseRecordComesTwiceOpensOnePlayer)
{
    readOnServer({"10901", "10902"});
    auto course = courseWithChapters(109);
    openBrowser(course, QStringLiteral("10903"));
    ASSERT_TRUE(waitUntil([&] { return player() != nullptr; }));
    EXPECT_FALSE(player()->practicePoints().isEmpty());
    back();

    // Only the network's answer knows that the courseware lost its practices.
    setServerType(109, QStringLiteral("10903"), 4);
    openBrowser(course, QStringLiteral("10903"));
    QPointer<QZ_MediaPlayerController> first = player();
    ASSERT_TRUE(first) << "the cached record opens the player at once";
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return player() && player()->practicePoints().isEmpty();
    }));
    EXPECT_EQ(player(), first.data());
}

// The document's bars stay round the back question however long it waits, and after "继续".
TEST_F(CourseBrowser, TheBarsStayWhileTheBackQuestionShows)
{
    readOnServer({"10901"});
    auto course = courseWithChapters(109);
    auto *browser = openBrowser(course, QStringLiteral("10902"));
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    ASSERT_TRUE(unit);
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return unit->reader() && unit->reader()->currentPage() > 0;
    }));
    // A slow render can outlast the bars' own time: they are shown afresh, their hiding due.
    unit->showBarsForSeconds();
    const auto barsShown = [&] {
        return !navigation()->isNavigationBarHidden() && navigation()->navigationBar()->isVisible()
               && browser->toolbar()->isVisible() && browser->toolbar()->frame().height() > 0;
    };
    ASSERT_TRUE(barsShown());

    browser->actionAutoBack(nullptr);
    ASSERT_TRUE(alertSaying(QStringLiteral("您还未完成学习，是否继续学习?")));
    stage().settle(2 * VisualUnitProcessor::kBarSeconds);
    EXPECT_TRUE(barsShown());
    press(alertSaying(QStringLiteral("您还未完成学习，是否继续学习?")), QStringLiteral("继续"));
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), browser);
    EXPECT_TRUE(barsShown());
}

// The document's page reads on from the bar above it: no band of the black backdrop between.
TEST_F(CourseBrowser, TheDocumentPageStartsRightUnderTheBar)
{
    readOnServer({"10901"});
    auto course = courseWithChapters(109);
    auto *browser = openBrowser(course, QStringLiteral("10902"));
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    ASSERT_TRUE(unit);
    PdfPageView *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        page = unit->reader() ? unit->reader()->contentViewForPage(unit->reader()->currentPage()) : nullptr;
        return page != nullptr;
    }));
    ASSERT_TRUE(waitUntil([&] { return page->isPageRendered(); }));
    // The bars hide on their own after a while, and a slow render can outlast them: they are
    // brought back and held while the page is looked at.
    unit->showBars();
    browser->cancelHideBars(unit);
    stage().settle();
    ASSERT_FALSE(navigation()->isNavigationBarHidden());
    const QRect bar = OnWindow::areaOf(navigation()->navigationBar());
    const QImage window = OnWindow::windowPicture(page);
    const int under = bar.bottom() + 1;
    for (const int x : {40, 187, 335}) {
        SCOPED_TRACE(x);
        EXPECT_GT(OnWindow::luminance(QColor(window.pixel(x, under))), 0.5) << "the backdrop shows under the bar";
    }
}
