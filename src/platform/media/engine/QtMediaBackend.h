#pragma once

#include "platform/media/MediaBackend.h"

#include <QPointer>
#include <QVideoFrame>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;
class QWidget;

// The player on the system's media framework.
class QtMediaBackend final : public MediaBackend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtMediaBackend)

public:
    explicit QtMediaBackend(QObject *parent = nullptr);
    ~QtMediaBackend() override;

    void setSource(const QUrl &url) override;
    void setSourceDevice(QIODevice *device, const QUrl &hint) override;
    void clearSource() override;
    void play() override;
    void pause() override;
    bool isPlaying() const override;
    double duration() const override;
    double position() const override;
    void seek(double seconds, SeekDone done) override;
    QWidget *videoWidget() override;
    void setPlaybackRate(double rate) override;

private:
    void makePlayer();
    void attachAudio();
    void retirePlayer();
    void replacePlayer();
    void onStatus(int status);
    void onPosition(qint64 ms);
    void applySeek(qint64 ms, quint64 generation);
    void applyHeldSeek();
    void dropHeldSeek();
    void finishSeeks(bool finished);
    void letGoOfDevice();
    void showUnshownFrame();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QVideoSink *m_sink = nullptr;
    QPointer<QWidget> m_video;
    // The newest frame the framework handed over that the picture has not shown yet.
    QVideoFrame m_unshownFrame;
    // A device the framework reads itself, when the device source could not take it.
    QPointer<QIODevice> m_device;
    // Where the device source serves the device handed over.
    QUrl m_servedAddress;
    bool m_ready = false;
    bool m_failed = false;
    qint64 m_lastSecond = -1;
    quint64 m_seekGeneration = 0;
    SeekDone m_pendingSeek;
    quint64 m_pendingGeneration = 0;
    // A seek asked before the item could seek (a stream, until it knows its duration): the
    // framework would drop it, so it waits here; -1 for none.
    qint64 m_heldSeekMs = -1;
};
