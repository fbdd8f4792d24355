/*
 * Implements the media module on Qt Multimedia and exports the function through which the loader
 * obtains it. The module makes players, duration readers and camera feeds for its callers, while
 * it keeps track of sound effects itself so that a repeated sound reuses its loaded file. A
 * duration reader loads a file without playing it and reports once; a camera feed joins a camera,
 * a still capture and a frame sink in one session and passes their pictures on as signals.
 */
#include "platform/media/CameraFeed.h"
#include "platform/media/DurationReader.h"
#include "platform/media/MediaModule.h"
#include "platform/media/engine/QtMediaBackend.h"

#include <QAudioDevice>
#include <QCamera>
#include <QCoreApplication>
#include <QHash>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class PlayerDurationReader final : public DurationReader
{
public:
    PlayerDurationReader(const QString &filePath, QObject *parent)
        : DurationReader(parent)
        , m_player(new QMediaPlayer(this))
    {
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia) {
                // Milliseconds, so 2500 is reported as 2.5 seconds. When the player gives no
                // duration, the file's metadata is asked, and a missing entry there converts to 0.
                qint64 ms = m_player->duration();
                if (ms <= 0)
                    ms = m_player->metaData().value(QMediaMetaData::Duration).toLongLong();
                settle(ms / 1000.0);
            } else if (status == QMediaPlayer::InvalidMedia) {
                settle(0);
            }
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { settle(0); });
        // Once the caller has connected: a file the framework refuses at once answers at once.
        QMetaObject::invokeMethod(
            this, [this, filePath] { m_player->setSource(QUrl::fromLocalFile(filePath)); }, Qt::QueuedConnection);
    }

    // Unloads the file while this object's members still exist; the player itself is deleted
    // later, as a child.
    ~PlayerDurationReader() override { m_player->setSource(QUrl()); }

private:
    void settle(double seconds)
    {
        // One bad file can raise both an error and the invalid status; the first answer is sent
        // and later ones are dropped.
        if (std::exchange(m_settled, true))
            return;
        Q_EMIT settled(seconds);
    }

    QMediaPlayer *m_player;
    bool m_settled = false;
};

class SystemCameraFeed final : public CameraFeed
{
public:
    SystemCameraFeed(const QCameraDevice &device, QObject *parent)
        : CameraFeed(parent)
        , m_camera(new QCamera(device, this))
        , m_capture(new QImageCapture(this))
        , m_sink(new QVideoSink(this))
        , m_session(new QMediaCaptureSession(this))
    {
        // The session connects the three: without it the camera's pictures would reach neither the
        // sink nor the still capture.
        m_session->setCamera(m_camera);
        m_session->setImageCapture(m_capture);
        m_session->setVideoSink(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &picture) {
            Q_EMIT frame(picture.toImage());
        });
        connect(m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &picture) {
            Q_EMIT captured(picture);
        });
    }

    void start() override { m_camera->start(); }
    void stop() override { m_camera->stop(); }
    bool isReadyForCapture() const override { return m_capture->isReadyForCapture(); }
    void capture() override { m_capture->capture(); }

private:
    QCamera *m_camera;
    QImageCapture *m_capture;
    QVideoSink *m_sink;
    QMediaCaptureSession *m_session;
};

class SystemMediaModule final : public MediaModule
{
public:
    MediaBackend *createPlayer() override { return new QtMediaBackend; }

    void playSound(const QString &filePath) override
    {
        // No output device: nothing to sound on, and nothing to complain about.
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        // A path not seen before gets a null entry here. The pointer also turns null when the
        // application deletes the effect, so a stale one is not played.
        QPointer<QSoundEffect> &effect = m_sounds[filePath];
        if (!effect) {
            // Kept for the next time, and going with the application.
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl::fromLocalFile(filePath));
        }
        effect->play();
    }

    DurationReader *readDuration(const QString &filePath, QObject *parent) override
    {
        return new PlayerDurationReader(filePath, parent);
    }

    bool hasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

    CameraFeed *createCamera(QObject *parent) override
    {
        // The null check comes first, so no capture session is built on a machine without a
        // camera.
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        return device.isNull() ? nullptr : new SystemCameraFeed(device, parent);
    }

private:
    QHash<QString, QPointer<QSoundEffect>> m_sounds;
};

} // namespace

// C linkage keeps the name unmangled, so it matches the string MediaModule::shared passes to the
// loader; rename both together.
extern "C" Q_DECL_EXPORT MediaModule *lumoraMediaModule()
{
    // Owned by this library and shared by its callers, who must not delete it.
    static SystemMediaModule module;
    return &module;
}
