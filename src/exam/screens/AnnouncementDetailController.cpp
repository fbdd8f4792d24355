/*
 * Shows one announcement in a web page and opens its attachments in native screens. The page
 * speaks through the script bridge: its data requests leave through the account manager, and its
 * preview messages reach handlePreviewMessage, which picks a picture, PDF or video screen by type.
 * Pictures and videos get their cached address there, while the PDF path does its own cache lookup
 * and falls back to loading by address. The background and foreground handlers share the weak
 * player pointer and the saved position. The announcement id has to be set before the page
 * parameters are asked for.
 */
#include "exam/screens/AnnouncementDetailController.h"

#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "exam/screens/UncachedPageRequest.h"
#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/MoviePlayerViewController.h"
#include "platform/controllers/NavigationController.h"
#include "player/data/PdfCourseWareSource.h"
#include "toolkit/foundation/StringContent.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QPointer>
#include <QUrl>

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

AnnouncementDetailController::AnnouncementDetailController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("notice/detail")));
    setTitle(QStringLiteral("消息详情"));
    setHidesBottomBarWhenPushed(true);
}

AnnouncementDetailController::~AnnouncementDetailController()
{
    // The observers registered in showVideo capture a plain this, so they have to go before the
    // object does.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

MoviePlayerViewController *AnnouncementDetailController::movie() const
{
    return m_movie;
}

std::optional<QVariantMap> AnnouncementDetailController::h5Param()
{
    QVariantMap param;
    // Without an id the key is left out and the page gets an empty map, not a missing one.
    if (m_announcementId.isValid() && !m_announcementId.isNull())
        param.insert(QStringLiteral("announcement_id"), m_announcementId);
    return param;
}

void AnnouncementDetailController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    // The bridge keeps the handler, so it holds a weak pointer and does nothing once this
    // controller is gone.
    QPointer<AnnouncementDetailController> self(this);
    bridge()->registerHandler(QStringLiteral("attachmentPreview"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->handlePreviewMessage(data.toMap());
                              });
}

void AnnouncementDetailController::handleNativeHttpMessage(const QVariantMap &message,
                                                           const ScriptBridge::ResponseCallback &callback)
{
    UncachedPageRequest::send(message, callback, AppEnvironment::httpMgrAccount());
}

void AnnouncementDetailController::handlePreviewMessage(const QVariantMap &message)
{
    const QString text = message.value(QStringLiteral("url")).toString();
    // A missing or non-numeric type becomes 0, which matches no case below, so nothing opens.
    const qint64 type = message.value(QStringLiteral("type")).toLongLong();
    const QString title = message.value(QStringLiteral("text")).toString();
    // Only a PDF without an address gets a message; the other types with an empty address end
    // silently at the web check below.
    if (type == Pdf && StringContent::isEmpty(text)) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("服务端尚未转码完成"));
        return;
    }
    const QUrl remote(text.trimmed());
    // Only an address on the web is an attachment; anything else opens nothing.
    if (!isWebAddress(remote))
        return;
    switch (type) {
    case Picture:
    case Video:
    case OtherVideo: {
        // The lookup gives an empty address when there is no cached copy, and the remote one is
        // used instead.
        const QUrl cached = DownloadFileManger::shareDownloadFileManager()->fileUrlCheckExistWithUrl(remote);
        const QUrl url = cached.isEmpty() ? remote : cached;
        if (type == Picture)
            showPic(url);
        else
            showVideo(url);
        break;
    }
    case Pdf:
        // Passes the remote address on, because showPDf looks for a cached file path itself and
        // may still need the address.
        showPDf(remote, title);
        break;
    default:
        break;
    }
}

void AnnouncementDetailController::showPic(const QUrl &url)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    auto *browser = PhotoBrowserController::browserWithPhotos({url});
    browser->setEnableVerticalScroll(true);
    browser->setCurrentPhotoIndex(0);
    navigation->pushViewController(browser, true);
}

void AnnouncementDetailController::showPDf(const QUrl &url, const QString &title)
{
    // A readable cached copy opens at once; an unreadable one goes and the address is used.
    const QString cached = DownloadFileManger::shareDownloadFileManager()->filepathCheckExistWithUrl(url);
    if (!cached.isEmpty()) {
        // A null document falls out of both blocks to the remote load below.
        if (const PdfFileDocument::Ptr document = PdfCourseWareSource::openLocal(cached, true)) {
            auto *reader = new ReaderViewController(document, 1);
            reader->setDelegate(this);
            reader->setFileName(title);
            presentViewController(reader, true);
            return;
        }
    }
    loadPdfWithRemoteUrl(url, title);
}

void AnnouncementDetailController::loadPdfWithRemoteUrl(const QUrl &url, const QString &title)
{
    // Checked only on this path: a PDF opened from the cache has already been presented without
    // needing the network.
    if (!AppConfig::sharedConfig()->isReachAble()) {
        VXProgressHUD::showErrorNowWithStatus(QStringLiteral("网络不可用，请检查网络设置"));
        return;
    }
    // This reader starts with no document and is given the address to load from instead.
    auto *reader = new ReaderViewController(nullptr, 0);
    reader->setDelegate(this);
    reader->setUrl(url);
    reader->setFileName(title);
    presentViewController(reader, true);
}

void AnnouncementDetailController::showVideo(const QUrl &url)
{
    auto *movie = new MoviePlayerViewController(url);
    // A weak pointer: it turns null when the player is destroyed, which is what the two
    // application handlers test for.
    m_movie = movie;
    movie->prepareToPlay();
    presentViewController(movie, true);
    // The player stays on screen in the background; this page pauses and resumes it.
    NotificationCenter::defaultCenter()->removeObserver(movie, ApplicationNotices::UIApplicationDidEnterBackgroundNotification);
    if (m_observingApplication)
        return;
    // Set once and kept, since the observers live until the destructor. Without the flag, opening
    // two videos would register both handlers twice and run each of them twice per notice.
    m_observingApplication = true;
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->observe(this, ApplicationNotices::UIApplicationDidEnterBackgroundNotification,
                    [this](const Notification &) { handleAppEnterBackground(); });
    center->observe(this, ApplicationNotices::UIApplicationWillEnterForegroundNotification,
                    [this](const Notification &) { handleAppEnterForeground(); });
}

void AnnouncementDetailController::handleAppEnterBackground()
{
    if (!m_movie)
        return;
    // The position is read before the pause and put back on return: a video left at 42.5 comes
    // back at 42.5.
    m_currentPlaybackTime = m_movie->currentPlaybackTime();
    m_movie->pause();
}

void AnnouncementDetailController::handleAppEnterForeground()
{
    if (!m_movie)
        return;
    m_movie->setCurrentPlaybackRate(1.0);
    m_movie->setCurrentPlaybackTime(m_currentPlaybackTime);
}

// Both the cached and the remote reader have this controller as delegate, so closing either one
// ends here.
void AnnouncementDetailController::dismissReaderViewController(ReaderViewController *)
{
    dismissViewControllerAnimated(true);
}
