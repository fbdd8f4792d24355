#pragma once

#include "platform/media/MediaBackend.h"

#include <QIODevice>
#include <QPointer>

// A player driven by hand, for tests of what sits on the player: the test says when the
// item is ready, moves the position, ends it or breaks it, and finishes seeks.
class FakeMediaBackend final : public MediaBackend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeMediaBackend)

public:
    explicit FakeMediaBackend(QObject *parent = nullptr);
    ~FakeMediaBackend() override;

    // The last fake made since the factory was installed.
    static FakeMediaBackend *last();
    // Installs the fake as the factory; uninstall() restores the real player.
    static void install();
    static void uninstall();

    void setSource(const QUrl &url) override;
    void setSourceDevice(QIODevice *device, const QUrl &hint) override;
    void clearSource() override;
    void play() override { m_playing = true; }
    void pause() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }
    double duration() const override { return m_duration; }
    double position() const override { return m_position; }
    void seek(double seconds, SeekDone done) override;
    QWidget *videoWidget() override { return nullptr; }

    QUrl source() const { return m_source; }
    QIODevice *device() const { return m_device; }
    int seekCount() const { return m_seeks; }
    double lastSeekTarget() const { return m_lastSeek; }
    // A seek asked without a completion handler is still in flight until finished.
    bool hasPendingSeek() const { return m_seekInFlight; }

    // Reports the item ready with its duration; with a late duration (below), ready comes
    // with none and the duration follows.
    void makeReady(double duration);
    // As the system's player does on a stream: ready before the duration is known, which then
    // arrives right after the `ticks`-th tick of playback (0: only when told, see learnDuration).
    void setDurationLateBy(int ticks) { m_durationLateBy = ticks; }
    // The duration becomes known now.
    void learnDuration(double seconds);
    void fail() { emit failed(); }
    void runOutOfBuffer() { emit bufferEmpty(); }
    void load(double seconds) { emit loadedSeconds(seconds); }
    // Moves the position; a tick for each whole second crossed while playing.
    void playTo(double seconds);
    void finishSeek(bool finished = true);
    void end() { emit ended(); }

private:
    QUrl m_source;
    QPointer<QIODevice> m_device;
    bool m_playing = false;
    double m_duration = 0;
    int m_durationLateBy = -1;
    double m_lateDuration = 0;
    int m_ticksBeforeDuration = 0;
    double m_position = 0;
    int m_seeks = 0;
    double m_lastSeek = 0;
    SeekDone m_pendingSeek;
    bool m_seekInFlight = false;
};
