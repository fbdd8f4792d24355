#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>
#include <QUrl>

class Button;
class MediaBackend;

// The system's full-screen movie player: a black screen with the picture and a "完成" button,
// presented over its opener. It plays a file or an address once it is prepared, and goes
// away by itself when the application enters the background, unless its observation of that
// notice was taken off the notification centre (then it stays, and its opener decides).
class MoviePlayerViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoviePlayerViewController)

public:
    explicit MoviePlayerViewController(const QUrl &contentURL, QObject *parent = nullptr);
    ~MoviePlayerViewController() override;

    QUrl contentURL() const { return m_contentURL; }
    MediaBackend *player() const;

    // Loads the content; playback starts as soon as it is ready.
    void prepareToPlay();
    bool isPreparedToPlay() const { return m_prepared; }
    void play();
    void pause();
    // Stops and lets go of the content.
    void stop();
    bool isPlaying() const;

    // Seconds from the start; a time set before the content is ready is applied once it is.
    double currentPlaybackTime() const;
    void setCurrentPlaybackTime(double seconds);
    // 0 pauses; any other rate plays at that rate.
    double currentPlaybackRate() const { return m_rate; }
    void setCurrentPlaybackRate(double rate);

    Button *doneButton() const { return m_doneButton; }

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    void close();

    QUrl m_contentURL;
    QPointer<MediaBackend> m_player;
    bool m_prepared = false;
    bool m_ready = false;
    double m_rate = 0;
    double m_pendingTime = -1;
    Button *m_doneButton = nullptr;
};
