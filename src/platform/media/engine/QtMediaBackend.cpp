#include "platform/media/engine/QtMediaBackend.h"

#include "platform/media/engine/DeviceMediaSource.h"
#include "platform/media/SystemVolume.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QIODevice>
#include <QMediaPlayer>
#include <QTimer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// The picture: the last frame, fitted into the widget on black.
class MediaFrameWidget final : public QWidget
{
public:
    MediaFrameWidget()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void show(const QImage &frame)
    {
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (m_frame.isNull())
            return;
        const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_frame);
    }

private:
    QImage m_frame;
};

} // namespace

QtMediaBackend::QtMediaBackend(QObject *parent)
    : MediaBackend(parent)
{
    makePlayer();
    // On a machine with no sound output (no sound server), an audio sink fails as the stream
    // starts and, depending on timing, takes the whole playback down: the picture plays
    // without sound instead, and the sound joins when an output appears.
    connect(new QMediaDevices(this), &QMediaDevices::audioOutputsChanged, this, [this] { attachAudio(); });
    connect(SystemVolume::shared(), &SystemVolume::volumeChanged, this, [this](double volume) {
        if (m_audio)
            m_audio->setVolume(float(volume));
    });
}

void QtMediaBackend::makePlayer()
{
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_audio->setVolume(float(SystemVolume::shared()->volume()));
    attachAudio();
    m_sink = new QVideoSink(this);
    m_player->setVideoOutput(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        if (!frame.isValid())
            return;
        // The framework's streaming thread waits on this hand-over for about a third of a
        // second, and when the wait runs out in the middle of it the whole stream stops with
        // an error. The first conversion to a picture alone can take longer on a slow machine,
        // and so can any listener, so the frame is only kept here; the picture and the
        // listeners take it at a later turn, the newest frame when several came meanwhile.
        const bool showScheduled = m_unshownFrame.isValid();
        m_unshownFrame = frame;
        if (!showScheduled)
            QMetaObject::invokeMethod(this, &QtMediaBackend::showUnshownFrame, Qt::QueuedConnection);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &) {
        if (error != QMediaPlayer::NoError && !m_failed) {
            m_failed = true;
            emit failed();
        }
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) { onPosition(ms); });
    connect(m_player, &QMediaPlayer::durationChanged, this,
            [this](qint64 ms) { emit durationChanged(double(ms) / 1000.0); });
    connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (seekable)
            applyHeldSeek();
    });
    connect(m_player, &QMediaPlayer::bufferProgressChanged, this, [this](float progress) {
        emit loadedSeconds(double(progress) * duration());
    });
}

void QtMediaBackend::attachAudio()
{
    m_player->setAudioOutput(QMediaDevices::audioOutputs().isEmpty() ? nullptr : m_audio);
}

void QtMediaBackend::retirePlayer()
{
    // The framework's player, stopped or destroyed while a frame is on its way, waits for
    // that frame's hand-over to this thread, which cannot come while this thread waits, until
    // the hand-over's own time-out: a third of a second each time, over a second on a busy
    // machine. Paused, it hands its frames over at the next turns and goes down at once. It
    // may be the one whose signal brought us here, or outlive us: it is heard no more from
    // now, and goes at a later turn with the outputs it plays into.
    m_player->pause();
    for (QObject *old : std::initializer_list<QObject *>{m_player, m_audio, m_sink}) {
        old->disconnect(this);
        old->setParent(QCoreApplication::instance());
        old->deleteLater();
    }
    m_player = nullptr;
    m_audio = nullptr;
    m_sink = nullptr;
    m_unshownFrame = QVideoFrame();
}

void QtMediaBackend::replacePlayer()
{
    retirePlayer();
    makePlayer();
}

QtMediaBackend::~QtMediaBackend()
{
    finishSeeks(false);
    retirePlayer();
    DeviceMediaSource::withdraw(m_servedAddress);
    delete m_device.data();
    delete m_video.data();
}

void QtMediaBackend::setSource(const QUrl &url)
{
    dropHeldSeek();
    letGoOfDevice();
    m_ready = false;
    m_failed = false;
    m_lastSecond = -1;
    m_player->setSource(url);
}

void QtMediaBackend::setSourceDevice(QIODevice *device, const QUrl &hint)
{
    dropHeldSeek();
    letGoOfDevice();
    m_ready = false;
    m_failed = false;
    m_lastSecond = -1;
    if (device) {
        // The framework reads a device it is handed through a queue on this thread, a small
        // piece at a time, so seeks and a busy window stall it; through the device source it
        // reads the device on its own thread at any offset, as it does a file.
        device->setParent(nullptr);
        m_servedAddress = DeviceMediaSource::serve(device, hint.fileName());
        if (!m_servedAddress.isEmpty()) {
            m_player->setSource(m_servedAddress);
            return;
        }
    }
    m_device = device;
    if (device)
        device->setParent(this);
    m_player->setSourceDevice(device, hint);
}

void QtMediaBackend::letGoOfDevice()
{
    if (!m_servedAddress.isEmpty()) {
        const QUrl address = std::exchange(m_servedAddress, QUrl());
        replacePlayer();
        // Gone once this returns: nothing reads the file any more.
        DeviceMediaSource::withdraw(address);
        emit released();
        return;
    }
    if (!m_device)
        return;
    QIODevice *device = m_device;
    m_device = nullptr;
    replacePlayer();
    // The framework may still be inside a read: let it unwind first.
    connect(device, &QObject::destroyed, this, [this] { emit released(); });
    device->deleteLater();
}

void QtMediaBackend::clearSource()
{
    m_heldSeekMs = -1;
    finishSeeks(false);
    if (m_device || !m_servedAddress.isEmpty()) {
        letGoOfDevice();
        return;
    }
    replacePlayer();
}

void QtMediaBackend::play()
{
    m_player->play();
}

void QtMediaBackend::pause()
{
    m_player->pause();
}

void QtMediaBackend::setPlaybackRate(double rate)
{
    MediaBackend::setPlaybackRate(rate);
    m_player->setPlaybackRate(rate);
}

bool QtMediaBackend::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

double QtMediaBackend::duration() const
{
    return double(m_player->duration()) / 1000.0;
}

double QtMediaBackend::position() const
{
    if (m_heldSeekMs >= 0)
        return double(m_heldSeekMs) / 1000.0;
    return double(m_player->position()) / 1000.0;
}

void QtMediaBackend::seek(double seconds, SeekDone done)
{
    finishSeeks(false);
    const quint64 generation = ++m_seekGeneration;
    m_pendingSeek = std::move(done);
    m_pendingGeneration = generation;
    m_lastSecond = qint64(std::floor(seconds));
    const qint64 ms = std::llround(std::max(0.0, seconds) * 1000.0);
    if (!m_player->isSeekable() && !m_failed) {
        // A stream reports itself ready before it can seek; the position (a resume point)
        // is taken once it can, or given up once it is plain that it never will.
        m_heldSeekMs = ms;
        return;
    }
    m_heldSeekMs = -1;
    applySeek(ms, generation);
}

void QtMediaBackend::applySeek(qint64 ms, quint64 generation)
{
    m_player->setPosition(ms);
    // The framework takes the position at once; the seek counts as done at the next turn
    // unless another one replaced it meanwhile.
    QTimer::singleShot(0, this, [this, generation] {
        if (m_pendingSeek && m_pendingGeneration == generation)
            finishSeeks(true);
    });
}

void QtMediaBackend::dropHeldSeek()
{
    // A seek held for the item before is over: it never took place.
    if (std::exchange(m_heldSeekMs, -1) >= 0)
        finishSeeks(false);
}

void QtMediaBackend::applyHeldSeek()
{
    if (m_heldSeekMs < 0)
        return;
    const qint64 ms = std::exchange(m_heldSeekMs, -1);
    applySeek(ms, m_seekGeneration);
}

void QtMediaBackend::finishSeeks(bool finished)
{
    if (!m_pendingSeek)
        return;
    SeekDone done = std::move(m_pendingSeek);
    m_pendingSeek = nullptr;
    done(finished);
}

void QtMediaBackend::showUnshownFrame()
{
    const QVideoFrame frame = std::exchange(m_unshownFrame, QVideoFrame());
    if (!frame.isValid())
        return;
    if (auto *picture = static_cast<MediaFrameWidget *>(m_video.data()))
        picture->show(frame.toImage());
    emit videoFrame();
}

QWidget *QtMediaBackend::videoWidget()
{
    if (!m_video)
        m_video = new MediaFrameWidget;
    return m_video;
}

void QtMediaBackend::onStatus(int value)
{
    const auto status = QMediaPlayer::MediaStatus(value);
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!m_ready && !m_failed) {
            m_ready = true;
            emit readyToPlay();
        }
        break;
    case QMediaPlayer::StalledMedia:
        emit bufferEmpty();
        break;
    case QMediaPlayer::EndOfMedia:
        emit ended();
        break;
    case QMediaPlayer::InvalidMedia:
        if (!m_failed) {
            m_failed = true;
            emit failed();
        }
        break;
    default:
        break;
    }
}

namespace {
constexpr qint64 kHeldSeekPatienceMs = 1000;
} // namespace

void QtMediaBackend::onPosition(qint64 ms)
{
    // Playback runs from the start until a held seek is taken: no ticks of that. A stream
    // that has played a second and still cannot seek never will (a server without ranges):
    // the seek goes to the framework as any other, which ignores it. Counting by what has
    // played, not by turns of the event loop, holds however busy the machine is.
    if (m_heldSeekMs >= 0) {
        if (m_player->isSeekable() || ms >= kHeldSeekPatienceMs)
            applyHeldSeek();
        return;
    }
    const qint64 second = ms / 1000;
    if (second == m_lastSecond)
        return;
    m_lastSecond = second;
    if (isPlaying())
        emit tick(double(ms) / 1000.0);
}
