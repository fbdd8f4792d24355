/*
 * Exercises the notice detail screen: how it opens attachments by type, how a playing video
 * survives a trip to the background, and how it passes on its web page's requests. The tests play
 * the part of the web page by calling the screen's message handlers directly, then look at what
 * was presented, pushed or reported as an error. Cached files are planted through the same file
 * manager that names the cache paths, and the dev server's records show whether anything was
 * fetched. Video runs on a fake media backend, so tests set its readiness and position themselves.
 */
#include "ExamFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/files/DownloadFileManger.h"
#include "endpoints/Endpoints.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/MoviePlayerViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/controllers/FrontScreen.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QFile>
#include <QFileInfo>

namespace {

class AnnouncementDetail : public ExamTest
{
protected:
    void SetUp() override
    {
        ExamTest::SetUp();
        // Installed before any screen exists, so that a movie player made later gets the fake.
        // TearDown takes the screens down first and the fake after them.
        FakeMediaBackend::install();
        loginLi();
        Endpoints::installNotices(server());
        m_stage = std::make_unique<ControllerTest::Stage>();
        m_page = new AnnouncementDetailController;
        // The id is set before the page goes on the stage, so that it is there when the page first
        // loads.
        m_page->setAnnouncement_id(qint64(7));
        m_navigation = new NavigationController(m_page);
        m_stage->setRoot(m_navigation);
        m_stage->settle();
        // Drops whatever loading the page put on the record, so an error status read later stems
        // from the test's own step.
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        m_stage.reset();
        FakeMediaBackend::uninstall();
        // The config is shared by the whole process. One test stays offline to its end, and
        // another could stop at a failed ASSERT before going back online, so the flag is put back
        // here.
        AppConfig::sharedConfig()->setIsReachAble(true);
        ExamTest::TearDown();
    }

    QString attachment(const QString &name) { return PackageStore::of(server()).accountUrlOf(name); }
    // Puts bytes where the remote-file cache keeps its copy of the address.
    QString cacheCopy(const QString &url, const QByteArray &bytes) const
    {
        DownloadFileManger *cache = DownloadFileManger::shareDownloadFileManager();
        // Opening a QFile for writing doesn't create missing directories, so the cache folder has
        // to exist first.
        cache->createRootDirectoryIfNeed();
        const QString path = cache->filepathWithUrl(QUrl(url));
        QFile file(path);
        // A fatal ASSERT can't be used in a function that returns a value. The file is closed as
        // it leaves scope, so the bytes are on disk before the caller previews it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Sends the message the web page sends for a tapped attachment. Type 1 is a picture, 2 a
    // document and 3 a video; the text becomes the name the reader shows.
    void preview(qint64 type, const QString &url)
    {
        m_page->handlePreviewMessage({{QStringLiteral("url"), url}, {QStringLiteral("type"), type}, {QStringLiteral("text"), QStringLiteral("附件")}});
        m_stage->settle();
    }
    void closePresented()
    {
        m_page->dismissViewControllerAnimated(false);
        m_stage->settle();
    }
    int servedAttachments() { return int(PackageStore::of(server()).served().size()); }

    // Only the stage is owned here. The page and its navigation controller are handed to it as its
    // root, and the fixture never deletes them itself.
    std::unique_ptr<ControllerTest::Stage> m_stage;
    AnnouncementDetailController *m_page = nullptr;
    NavigationController *m_navigation = nullptr;
};

} // namespace

// The cases run in sequence on one page, and each leaves nothing presented for the next. The
// picture comes last because it is pushed and stays on the stack.
TEST_F(AnnouncementDetail, AttachmentsOpenByTheirType)
{
    EXPECT_EQ(m_page->title(), QStringLiteral("消息详情"));
    EXPECT_EQ(m_page->h5Param()->value(QStringLiteral("announcement_id")).toLongLong(), 7);

    // Kinds it does not know, and addresses off the web, open nothing.
    for (const auto &[type, url] : {std::pair<qint64, QString>{0, attachment(QStringLiteral("notice-photo.png"))},
                                    std::pair<qint64, QString>{5, attachment(QStringLiteral("notice-photo.png"))},
                                    std::pair<qint64, QString>{1, QStringLiteral("file:///etc/passwd")},
                                    std::pair<qint64, QString>{3, QStringLiteral("javascript:alert(1)")}}) {
        preview(type, url);
        // Both places are checked because attachments open in two ways: documents and videos are
        // presented over the page, pictures are pushed onto the navigation stack.
        EXPECT_FALSE(m_page->presentedViewController()) << type;
        EXPECT_EQ(m_navigation->topViewController(), m_page) << type;
    }
    // A document not transcoded yet says so at once.
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        // Reset on each pass, or the message from the null address would also satisfy the check
        // for the one made of spaces.
        VXProgressHUD::resetRecord();
        preview(2, blank);
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("服务端尚未转码完成"));
        EXPECT_FALSE(m_page->presentedViewController());
    }

    // A readable cached copy opens without a download.
    const QString lecture = attachment(QStringLiteral("notice-lecture.pdf"));
    cacheCopy(lecture, PdfSamples::lecture());
    // Compared after the preview: an unchanged number of served files shows that the reader got
    // its document from the planted copy.
    const int served = servedAttachments();
    preview(2, lecture);
    auto *reader = qobject_cast<ReaderViewController *>(m_page->presentedViewController());
    ASSERT_TRUE(reader && reader->document());
    EXPECT_EQ(reader->fileName(), QStringLiteral("附件"));
    // The reader has no bar: the window is named after the document it shows.
    EXPECT_EQ(FrontScreen::title(), QStringLiteral("附件"));
    EXPECT_EQ(servedAttachments(), served);
    // Closes through the callback the reader itself uses, not through the helper, so the page's
    // own handling of it is covered too.
    m_page->dismissReaderViewController(reader);
    m_stage->settle();
    EXPECT_FALSE(m_page->presentedViewController());

    // An unreadable one goes, and the reader fetches the address.
    const QString scan = attachment(QStringLiteral("notice-scan.pdf"));
    const QString broken = cacheCopy(scan, "not a pdf");
    preview(2, scan);
    reader = qobject_cast<ReaderViewController *>(m_page->presentedViewController());
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->document());
    EXPECT_EQ(reader->url(), QUrl(scan));
    QFile left(broken);
    // The fetch may already have written a new file to the same path, so either a missing file or
    // one with other content passes; only the old bytes fail.
    EXPECT_TRUE(!left.open(QIODevice::ReadOnly) || left.readAll() != "not a pdf") << "the unreadable copy went";
    closePresented();

    // Offline, a document without a copy cannot be had.
    AppConfig::sharedConfig()->setIsReachAble(false);
    // The fetch above may have left a good copy behind, and that would open even offline.
    QFile::remove(DownloadFileManger::shareDownloadFileManager()->filepathWithUrl(QUrl(scan)));
    preview(2, scan);
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    EXPECT_FALSE(m_page->presentedViewController());
    AppConfig::sharedConfig()->setIsReachAble(true);

    // A picture shows its cached copy, which stays.
    const QString photo = attachment(QStringLiteral("notice-photo.png"));
    // The copy is empty on purpose: unlike an unreadable document, a cached picture isn't removed,
    // so the file must still exist afterwards.
    const QString kept = cacheCopy(photo, QByteArray());
    preview(1, photo);
    EXPECT_TRUE(qobject_cast<PhotoBrowserController *>(m_navigation->topViewController()));
    EXPECT_TRUE(QFileInfo::exists(kept));
}

TEST_F(AnnouncementDetail, AVideoKeepsItsPlaceAcrossTheBackground)
{
    const QString clip = attachment(QStringLiteral("notice-clip.mp4"));
    preview(3, clip);
    MoviePlayerViewController *movie = m_page->movie();
    ASSERT_TRUE(movie);
    EXPECT_EQ(m_page->presentedViewController(), movie);
    FakeMediaBackend *player = FakeMediaBackend::last();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->source(), QUrl(clip));
    // Playback is expected to start once the backend reports ready; the test never calls play
    // itself.
    player->makeReady(6);
    EXPECT_TRUE(player->isPlaying());
    player->playTo(4);

    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationDidEnterBackgroundNotification);
    m_stage->settle();
    EXPECT_EQ(m_page->presentedViewController(), movie) << "the player stays";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(m_page->currentPlaybackTime(), 4);
    // Moves the fake away from 4, so the seek back to 4 can only come from the place the page
    // stored on entering the background.
    player->playTo(0);
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationWillEnterForegroundNotification);
    m_stage->settle();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->lastSeekTarget(), 4);
    EXPECT_EQ(movie->currentPlaybackRate(), 1.0);
    closePresented();

    // A movie player left on the notice closes at the background.
    auto *plain = new MoviePlayerViewController(QUrl(clip));
    plain->prepareToPlay();
    m_page->presentViewController(plain, false);
    m_stage->settle();
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationDidEnterBackgroundNotification);
    m_stage->settle();
    EXPECT_FALSE(m_page->presentedViewController());
}

TEST_F(AnnouncementDetail, ThePageAsksTheAccountServiceNeverTheCache)
{
    // Offline only in the app's own view: the dev server still answers, so a request held back or
    // answered from a cache would show in the count.
    AppConfig::sharedConfig()->setIsReachAble(false);
    const QVariantMap message{{QStringLiteral("method"), QStringLiteral("get")},
                              {QStringLiteral("path"), QStringLiteral("notice/detail")},
                              {QStringLiteral("param"), QVariantMap{{QStringLiteral("announcement_id"), 9025}}}};
    const int before = received(QStringLiteral("notice/detail"));
    QList<QVariant> answers;
    // The same request goes out twice, because a cached answer would show only on the second: the
    // server would then have received before + 1, not before + 2.
    for (int k = 0; k < 2; ++k)
        m_page->handleNativeHttpMessage(message, [&](const QVariant &answer) { answers.append(answer); });
    // The callbacks write into the local list by reference, so both answers have to be in before
    // the test reads it or returns.
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(received(QStringLiteral("notice/detail")), before + 2);
    EXPECT_EQ(answers.first().toMap().value(QStringLiteral("attachments")).toList().size(), 5);
}
