#pragma once

#include "player/screens/ReaderViewController.h"
#include "toolkit/html5/HtmlBaseController.h"

#include <QPointer>
#include <QVariant>

class MoviePlayerViewController;

// "消息详情": one announcement in the bundle's notice page, which fetches and renders it
// through the account service. The page's attachments open natively: a picture in the photo
// viewer, a PDF in the reader (from the remote-file cache when a readable copy is there) and
// a video in the full-screen movie player, which keeps its place across a trip to the
// background.
class AnnouncementDetailController final : public HtmlBaseController, public ReaderViewControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementDetailController)

public:
    enum AttachmentType : qint64 { Picture = 1, Pdf = 2, Video = 3, OtherVideo = 4 };

    explicit AnnouncementDetailController(QObject *parent = nullptr);
    ~AnnouncementDetailController() override;

    QVariant announcement_id() const { return m_announcementId; }
    void setAnnouncement_id(const QVariant &id) { m_announcementId = id; }
    MoviePlayerViewController *movie() const;
    double currentPlaybackTime() const { return m_currentPlaybackTime; }

    std::optional<QVariantMap> h5Param() override;
    void registNativeHandlers() override;
    // The page's requests go to the account service and never come from the answer cache.
    void handleNativeHttpMessage(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback) override;
    // "attachmentPreview": {"url", "type", "text"}.
    void handlePreviewMessage(const QVariantMap &message);

    void handleAppEnterBackground();
    void handleAppEnterForeground();

    // ReaderViewControllerDelegate
    void dismissReaderViewController(ReaderViewController *reader) override;

private:
    void showPic(const QUrl &url);
    void showPDf(const QUrl &url, const QString &title);
    void loadPdfWithRemoteUrl(const QUrl &url, const QString &title);
    void showVideo(const QUrl &url);

    QVariant m_announcementId;
    QPointer<MoviePlayerViewController> m_movie;
    double m_currentPlaybackTime = 0;
    bool m_observingApplication = false;
};
