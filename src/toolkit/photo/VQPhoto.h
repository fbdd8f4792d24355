#pragma once

#include "platform/ui/Image.h"

#include <QObject>
#include <QString>
#include <QUrl>

// One photo of the viewers: a picture held from the start, or one loaded from an address or
// a file. Loading returns at once; when it ends, with a picture or without, the photo posts
// the load-end notice on the main thread with itself as the sender. While a download runs it
// posts progress notices whose user info holds the photo ("photo") and the progress 0…1
// ("progress").
class VQPhoto final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VQPhoto)

public:
    static inline const QString progressNotification = QStringLiteral("VQPHOTO_PROGRESS_NOTIFICATION");
    static inline const QString loadingDidEndNotification = QStringLiteral("VQPHOTO_LOADING_DID_END_NOTIFICATION");

    static VQPhoto *photoWithImage(const Image &image, QObject *parent = nullptr);
    static VQPhoto *photoWithURL(const QUrl &url, QObject *parent = nullptr);
    // A picture file, decoded when the photo is loaded, not before.
    static VQPhoto *photoWithFile(const QString &path, QObject *parent = nullptr);
    // A photo with nothing to load: loading ends at once without a picture.
    static VQPhoto *photoWithoutSource(QObject *parent = nullptr);
    ~VQPhoto() override;

    QUrl url() const { return m_url; }
    QString filePath() const { return m_filePath; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    // The loaded picture; null until loading has ended with one.
    Image underlyingImage() const { return m_underlying; }
    bool isLoading() const { return m_loadToken != 0 || m_notifyPending; }
    void loadUnderlyingImageAndNotify();
    // Lets go of the loaded picture (a picture held from the start stays with the photo).
    void unloadUnderlyingImage();
    void cancelAnyLoading();

private:
    explicit VQPhoto(QObject *parent);
    void loadingEnded(const Image &image);
    void postProgress(double progress);

    Image m_image;
    QUrl m_url;
    QString m_filePath;
    QString m_caption;
    Image m_underlying;
    quint64 m_loadToken = 0;
    bool m_notifyPending = false;
};
