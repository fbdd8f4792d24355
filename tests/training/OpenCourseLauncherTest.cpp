#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "endpoints/OpenCourseDevData.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/pdf/PdfFileDocument.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "training/data/OpenCourseDetailModel.h"
#include "training/screens/OpenCourseDetailController.h"

#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

// What the stand-in players were given, and which of them were stopped.
struct Opened
{
    // Names which of the three requests below was filled in; the other two stay
    // default-constructed.
    QString kind;
    OpenCourseMediaRequest media;
    OpenCourseDocumentRequest document;
    OpenCoursePracticeRequest practice;
    // A QPointer turns null when the screen is deleted, so a record can outlive the screen it
    // describes.
    QPointer<ViewController> screen;
};

// The makers capture this object by address, so it must stay in place for as long as a page holds
// the players.
struct StandIns
{
    QList<Opened> opened;
    // Kept for comparing addresses; the screens behind them may be gone by the time a test looks.
    QList<ViewController *> stopped;

    OpenCourseWarePlayers players()
    {
        OpenCourseWarePlayers made;
        made.makeMediaPlayer = [this](const OpenCourseMediaRequest &request, OpenCourseDetailController *) {
            return open(Opened{QStringLiteral("media"), request, {}, {}, {}});
        };
        made.stopMediaPlayer = [this](ViewController *player) { stopped.append(player); };
        made.makeReader = [this](const OpenCourseDocumentRequest &request, OpenCourseDetailController *) {
            return open(Opened{QStringLiteral("reader"), {}, request, {}, {}});
        };
        made.makePractice = [this](const OpenCoursePracticeRequest &request, OpenCourseDetailController *) {
            return open(Opened{QStringLiteral("practice"), {}, {}, request, {}});
        };
        return made;
    }

private:
    // Hands back the same blank screen that goes into the record, so a test can compare the page's
    // presented controller with opened.last().screen.
    ViewController *open(Opened what)
    {
        auto *screen = new ViewController;
        what.screen = screen;
        opened.append(what);
        return screen;
    }
};

// Reading also dismisses: each alert is closed once its text is taken, so the next call reports
// what came up since.
QStringList alertMessages()
{
    QStringList messages;
    for (AlertView *alert : AlertView::visibleAlerts()) {
        messages << alert->message();
        alert->dismissQuietly(false);
    }
    return messages;
}

} // namespace

class OpenCourseLauncher : public TrainingTest
{
protected:
    void SetUp() override
    {
        TrainingTest::SetUp();
        loginLi();
        m_stage = std::make_unique<ControllerTest::Stage>();
    }
    void TearDown() override
    {
        // The list of visible alerts is static, so alerts left behind by a test that stopped early
        // are closed here before the next test counts its own.
        alertMessages();
        // The stage goes while m_standIns still exists, because the players given to the page
        // point into it.
        m_stage.reset();
        TrainingTest::TearDown();
    }

    // The detail of a course with the stand-in players, loaded.
    OpenCourseDetailController *open(qint64 courseId)
    {
        m_detail = OpenCourseDetailController::loadFromSB();
        m_detail->courseId = QString::number(courseId);
        // The players go in before the page is pushed, so no tap can reach the real ones.
        m_detail->setPlayers(m_standIns.players());
        m_navigation = push(*m_stage, m_detail);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns a pointer.
        EXPECT_TRUE(waitUntil([&] { return m_detail->dataModel() != nullptr; }));
        return m_detail;
    }

    // Taps the row of the courseware, as the table hands a tap on.
    CourseWareModel::Ptr tap(const QString &nodeId)
    {
        // Walks section 0 and skips rows that are not courseware rows or carry no courseware. The
        // match goes straight to the table's delegate, with no mouse event, and the courseware is
        // returned so that the caller can compare its address, name or type.
        TableView *table = m_detail->tableView();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto *object = qobject_cast<CourseChapterCellObj *>(m_detail->model()->objectAtIndexPath(IndexPath::forRow(row, 0)));
            if (object && object->courseWare() && object->courseWare()->node_id == nodeId) {
                table->delegate()->didSelectRow(table, IndexPath::forRow(row, 0));
                return object->courseWare();
            }
        }
        ADD_FAILURE() << "no row for " << nodeId.toStdString();
        return nullptr;
    }

    // Counts the resource requests sent so far, so a test compares it with zero or with a count
    // taken before the tap.
    int resourceRequests() const { return trainingCount(QStringLiteral("chapter/node/getNodeResource")); }

    std::unique_ptr<ControllerTest::Stage> m_stage;
    StandIns m_standIns;
    OpenCourseDetailController *m_detail = nullptr;
    NavigationController *m_navigation = nullptr;
};

TEST_F(OpenCourseLauncher, AVideoWaitsAMomentThenPlaysFromItsFurthestPointAnAudioFromWhereItStopped)
{
    open(601);
    const auto extras = CourseManager::shareCourseManager()->additionOfCourseId(601);
    // The two numbers differ on purpose: the checks below find 42 as the furthest point, where the
    // video starts, and 17 as the stopping point, where the audio starts.
    extras->setVidoPlayedSeconds(42, 17, QStringLiteral("60101"));
    extras->setVidoPlayedSeconds(42, 17, QStringLiteral("60104"));

    // Off Wi-Fi but still reachable: the course plays, and the last progress text is the warning
    // about mobile data charges.
    AppConfig::sharedConfig()->setIsWifi(false);
    const auto video = tap(QStringLiteral("60101"));
    EXPECT_EQ(m_progressTexts->value(m_progressTexts->size() - 1), QStringLiteral("正在移动网络下，将会产生流量费用"));
    // The stage's clock is moved by hand. At 0.79 s the wait of 0.8 s is not over; the 0.02 s
    // added below brings it to 0.81 s and lets the request go.
    m_stage->clock().advance(0.79);
    ControllerTest::nextTurn();
    EXPECT_EQ(resourceRequests(), 0) << "nothing is sent for 0.8 s";
    m_stage->clock().advance(0.02);
    // The player opens after the answer to the resource request, which takes turns of the event
    // loop and not clock time alone.
    ASSERT_TRUE(waitUntil([&] { return m_standIns.opened.size() == 1; }));
    const OpenCourseMediaRequest played = m_standIns.opened.last().media;
    EXPECT_EQ(played.url, QUrl(video->courseware_url));
    EXPECT_FALSE(played.isAudio);
    EXPECT_EQ(played.startSeconds, 42);
    EXPECT_EQ(played.nodeId, QStringLiteral("60101"));
    EXPECT_EQ(played.course, m_detail->dataModel());
    EXPECT_EQ(played.practises.size(), 1) << "the in-video practice points";
    EXPECT_TRUE(played.isPublicClass);
    // Lets the presentation finish before the presented controller and the progress display are
    // looked at.
    m_stage->settle();
    ViewController *player = m_standIns.opened.last().screen;
    EXPECT_EQ(m_detail->presentedViewController(), player);
    EXPECT_EQ(m_hud->last(), QStringLiteral("dismiss"));

    // The test speaks for the player here: the page answers the callback by passing the player to
    // stopMediaPlayer and dismissing it.
    m_detail->QZ_MediaPlayerControllerDidCancel(player);
    m_stage->settle();
    EXPECT_EQ(m_standIns.stopped, QList<ViewController *>{player});
    EXPECT_EQ(m_detail->presentedViewController(), nullptr);

    tap(QStringLiteral("60104"));
    ASSERT_TRUE(waitUntil([&] { return m_standIns.opened.size() == 2; }));
    const OpenCourseMediaRequest heard = m_standIns.opened.last().media;
    EXPECT_TRUE(heard.isAudio);
    EXPECT_EQ(heard.startSeconds, 17) << "an audio goes on where it stopped";
    // The furthest point still travels with the request, apart from the start position.
    EXPECT_EQ(heard.playedSeconds, 42);
    m_stage->settle();
    m_detail->QZ_MediaPlayerControllerDidCancel(m_standIns.opened.last().screen);
    m_stage->settle();

    // Neither plays offline.
    AppConfig::sharedConfig()->setIsReachAble(false);
    tap(QStringLiteral("60101"));
    tap(QStringLiteral("60104"));
    EXPECT_EQ(errors(), (QStringList{QStringLiteral("网络不可用，请检查网络设置"), QStringLiteral("网络不可用，请检查网络设置")}));
    // Gives a delayed opening the chance to happen, so that the unchanged count of two means
    // something.
    m_stage->settle();
    EXPECT_EQ(m_standIns.opened.size(), 2);
}

TEST_F(OpenCourseLauncher, ADocumentOpensFromItsStoredCopyOfflineAtItsPage)
{
    open(601);
    // Writes the bytes to the path the download manager derives from the courseware's address,
    // which is where the page looks for a copy. QSaveFile puts the file in place at commit(), and
    // fileName() is that final path.
    auto store = [](const CourseWareModel::Ptr &ware, const QByteArray &bytes) {
        DownloadFileManger *files = DownloadFileManger::shareDownloadFileManager();
        // QSaveFile does not create missing directories, so the root has to exist before open().
        files->createRootDirectoryIfNeed();
        QSaveFile file(files->filepathWithUrl(QUrl(ware->courseware_url)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        EXPECT_TRUE(file.commit());
        return file.fileName();
    };
    // Page 2 lies within the three pages of the sample stored below, so it can be handed on
    // unchanged.
    CourseManager::shareCourseManager()->additionOfCourseId(601)->setPdfReadIndex(2, QStringLiteral("60102"));
    AppConfig::sharedConfig()->setIsReachAble(false);

    // Without a copy and without the network nothing opens.
    tap(QStringLiteral("60102"));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("网络不可用，请检查网络设置")});
    EXPECT_TRUE(m_standIns.opened.isEmpty());

    const QString path = store(m_detail->detailModel()->chapter_data.at(0)->chapter_node_list.at(1),
                               OpenCourseDevData::samplePdf(3));
    tap(QStringLiteral("60102"));
    // No waiting here: a stored copy opens during the tap itself.
    ASSERT_EQ(m_standIns.opened.size(), 1);
    const OpenCourseDocumentRequest read = m_standIns.opened.last().document;
    ASSERT_TRUE(read.document);
    // The request carries a document already parsed from the copy, beside its path.
    EXPECT_EQ(read.document->pageCount(), 3);
    EXPECT_EQ(read.filePath, path);
    EXPECT_EQ(read.page, 2);
    EXPECT_EQ(read.nodeId, QStringLiteral("60102"));
    EXPECT_EQ(read.fileName, QStringLiteral("摄影基础与构图：文档 2"));
    m_stage->settle();
    m_detail->dismissReaderViewController(m_standIns.opened.last().screen);
    m_stage->settle();
    EXPECT_EQ(m_detail->presentedViewController(), nullptr);

    // A stored copy that is no document says so.
    QFile(path).remove();
    // The same address gives the same path, so these bytes take the place of the sample just
    // removed.
    store(m_detail->detailModel()->chapter_data.at(0)->chapter_node_list.at(1), "no document in here");
    tap(QStringLiteral("60102"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("文件格式转换中")});
    // The count still stands at the one opening from the good copy.
    EXPECT_EQ(m_standIns.opened.size(), 1);

    // Online, a document without a copy goes to the reader to be fetched, from its first page.
    QFile(path).remove();
    AppConfig::sharedConfig()->setIsReachAble(true);
    tap(QStringLiteral("60102"));
    ASSERT_EQ(m_standIns.opened.size(), 2);
    // An empty document together with an address is how the request says that the reader has to
    // fetch.
    EXPECT_FALSE(m_standIns.opened.last().document.document);
    EXPECT_EQ(m_standIns.opened.last().document.url.toString(),
              m_detail->detailModel()->chapter_data.at(0)->chapter_node_list.at(1)->courseware_url);
    // Page 2 is still recorded for this node, yet the request says 0: without a stored copy the
    // recorded page is not used.
    EXPECT_EQ(m_standIns.opened.last().document.page, 0);

    // The app's own maker gives the reader the address to fetch and tells the page its close.
    const std::unique_ptr<ViewController> made(
        OpenCourseWarePlayers::standard().makeReader(m_standIns.opened.last().document, m_detail));
    // The reader is not presented by any page here, so the unique_ptr above owns it and deletes
    // it.
    auto *reader = qobject_cast<ReaderViewController *>(made.get());
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->document());
    EXPECT_EQ(reader->url().toString(), m_standIns.opened.last().document.url.toString());
    EXPECT_EQ(reader->nodeId(), QStringLiteral("60102"));
    ASSERT_NE(reader->delegate(), nullptr);
}

TEST_F(OpenCourseLauncher, PracticesAndPicturesOpenAndCoursewaresWithNothingToOpenSaySo)
{
    open(601);
    // A null alert means that no alert may appear, and a null opened means that no screen may.
    // Each case leaves the detail page on top again, so the next can tap it.
    const struct
    {
        const char *nodeId;
        QString alert;
        // What opened: a stand-in, the photo viewer or nothing.
        const char *opened;
    } cases[] = {
        {"60103", QString(), "practice"},
        {"60106", QStringLiteral("本课程暂无在线练习"), nullptr},  // its first group is empty
        {"60107", QStringLiteral("文件格式转换中"), nullptr},      // no address
        {"60108", QString(), nullptr},                              // a kind this client does not know
        {"60105", QString(), "picture"},
    };
    for (const auto &c : cases) {
        // Both counts are taken before the tap, since earlier cases have already added to them.
        const qsizetype before = m_standIns.opened.size();
        const int requests = resourceRequests();
        const auto ware = tap(QString::fromLatin1(c.nodeId));
        // A practice asks for its resource; let any answer come.
        if (ware && ware->courseware_type == 3)
            ASSERT_TRUE(waitUntil([&] { return resourceRequests() > requests && (m_standIns.opened.size() > before || !AlertView::visibleAlerts().isEmpty()); })) << c.nodeId;
        else
            ControllerTest::nextTurn();
        m_stage->settle();
        // An empty list is compared too, so an unexpected alert fails the case.
        EXPECT_EQ(alertMessages(), c.alert.isNull() ? QStringList() : QStringList{c.alert}) << c.nodeId;
        // A null pointer becomes a null string here, which matches neither name and falls to the
        // last branch.
        const QString opened = QString::fromLatin1(c.opened);
        if (opened == QLatin1String("practice")) {
            ASSERT_EQ(m_standIns.opened.size(), before + 1);
            const OpenCoursePracticeRequest practice = m_standIns.opened.last().practice;
            EXPECT_EQ(practice.nodeId, QStringLiteral("60103"));
            EXPECT_EQ(practice.exercise_list.size(), 1);
            EXPECT_EQ(practice.title, ware->courseware_name);
            auto *presented = qobject_cast<NavigationController *>(m_detail->presentedViewController());
            ASSERT_TRUE(presented) << "inside a navigation stack of its own";
            EXPECT_EQ(presented->topViewController(), m_standIns.opened.last().screen);
            // Reports the end as the practice screen would; the page then dismisses the whole
            // navigation stack around it.
            m_detail->practiseControllerDidFinish(m_standIns.opened.last().screen);
            m_stage->settle();
            EXPECT_EQ(m_detail->presentedViewController(), nullptr);
        } else if (opened == QLatin1String("picture")) {
            EXPECT_TRUE(qobject_cast<PhotoBrowserController *>(m_navigation->topViewController())) << "pushed";
            // Popped without animation so that the detail page is back on top for whatever is
            // tapped next.
            m_navigation->popViewControllerAnimated(false);
            m_stage->settle();
        } else {
            EXPECT_EQ(m_standIns.opened.size(), before) << c.nodeId;
            EXPECT_EQ(m_navigation->topViewController(), m_detail) << c.nodeId;
            EXPECT_EQ(m_detail->presentedViewController(), nullptr) << c.nodeId;
        }
    }
}
