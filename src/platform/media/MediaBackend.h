#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class QIODevice;
class QWidget;

// One media player as the players need it: a source (an address, or a device that reads a
// file as its plain bytes), play and pause, seeking with a finished flag, the picture as a
// widget, and what the player reports as plain signals. The real one sits on the system's
// media framework; tests install a fake through setFactory.
class MediaBackend : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MediaBackend)

public:
    using Factory = std::function<MediaBackend *()>;
    using SeekDone = std::function<void(bool finished)>;

    explicit MediaBackend(QObject *parent = nullptr);
    ~MediaBackend() override;

    // A new player from the installed factory, else the real one.
    static MediaBackend *create();
    // Null restores the real player.
    static void setFactory(Factory factory);

    virtual void setSource(const QUrl &url) = 0;
    // The player reads `device` (already open, without a parent); it takes the device over,
    // may read it on another thread, and deletes it once it has let go of it, and then sends
    // released().
    virtual void setSourceDevice(QIODevice *device, const QUrl &hint) = 0;
    // Stops and lets go of the source.
    virtual void clearSource() = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    // Seconds; 0 while unknown.
    virtual double duration() const = 0;
    virtual double position() const = 0;
    // A seek superseded by a later one finishes with false.
    virtual void seek(double seconds, SeekDone done) = 0;
    // The picture; null for a player without one.
    virtual QWidget *videoWidget() = 0;
    // How fast playback runs while playing (1 is normal speed).
    virtual void setPlaybackRate(double rate) { m_playbackRate = rate; }
    double playbackRate() const { return m_playbackRate; }

signals:
    void readyToPlay();
    // The duration became known, or changed. A streamed item may report itself ready before
    // it knows its duration, so what sits on the player takes it from here, not only at ready.
    void durationChanged(double seconds);
    void failed();
    // Playback waits for data.
    void bufferEmpty();
    // How many seconds from the start are loaded.
    void loadedSeconds(double seconds);
    // The position crossed a whole second while playing.
    void tick(double seconds);
    void ended();
    // A new picture is on screen.
    void videoFrame();
    // The device handed over is closed and gone.
    void released();

private:
    double m_playbackRate = 1.0;
};
