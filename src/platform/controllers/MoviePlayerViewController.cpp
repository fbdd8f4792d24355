/*
 * Plays one address through a MediaBackend, under a black view with a button that closes it. The
 * wanted rate and start time are kept here, apart from the backend, so they can be set while the
 * content still loads; the ready handler then applies them. play and pause both go through
 * setCurrentPlaybackRate, and the button and the background notice both end in close.
 */
#include "platform/controllers/MoviePlayerViewController.h"

#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

#include <QWidget>

#include <algorithm>

MoviePlayerViewController::MoviePlayerViewController(const QUrl &contentURL, QObject *parent)
    : ViewController(parent)
    , m_contentURL(contentURL)
    , m_player(MediaBackend::create())
{
    m_player->setParent(this);
    // Seeks before playing, so playback begins at the waiting time. A pause during loading leaves
    // m_rate at 0, and the content then becomes ready without starting.
    connect(m_player.data(), &MediaBackend::readyToPlay, this, [this] {
        m_ready = true;
        if (m_pendingTime >= 0) {
            m_player->seek(m_pendingTime, nullptr);
            m_pendingTime = -1;
        }
        if (m_rate > 0)
            m_player->play();
    });
    // m_prepared stays set, so a later play goes straight to the backend without loading the
    // source again.
    connect(m_player.data(), &MediaBackend::ended, this, [this] { m_rate = 0; });
    NotificationCenter::defaultCenter()->observe(this, ApplicationNotices::UIApplicationDidEnterBackgroundNotification,
                                                  [this](const Notification &) { close(); });
}

MoviePlayerViewController::~MoviePlayerViewController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
}

MediaBackend *MoviePlayerViewController::player() const
{
    return m_player;
}

void MoviePlayerViewController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 667));
    root->setBackgroundColor(Qt::black);
    if (QWidget *picture = m_player->videoWidget()) {
        picture->setParent(root);
        picture->setGeometry(root->rect());
        // The picture stays beneath the button added later. Qt hides a widget when its parent
        // changes, hence the show.
        picture->lower();
        picture->show();
    }
    m_doneButton = new Button(QRectF(10, 24, 60, 32));
    m_doneButton->setTitle(QStringLiteral("完成"));
    m_doneButton->setTitleColor(Qt::white);
    m_doneButton->setAccessibilityLabel(QStringLiteral("完成"));
    QPointer<MoviePlayerViewController> self(this);
    m_doneButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->close();
    });
    root->addSubview(m_doneButton);
    setView(root);
}

void MoviePlayerViewController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    if (QWidget *picture = m_player ? m_player->videoWidget() : nullptr)
        picture->setGeometry(view()->rect());
}

void MoviePlayerViewController::prepareToPlay()
{
    if (m_prepared)
        return;
    m_prepared = true;
    // The rate above 0 is what makes the ready handler start playback, so it is set before the
    // source.
    m_rate = 1.0;
    m_player->setSource(m_contentURL);
}

void MoviePlayerViewController::play()
{
    setCurrentPlaybackRate(1.0);
}

void MoviePlayerViewController::pause()
{
    setCurrentPlaybackRate(0);
}

void MoviePlayerViewController::stop()
{
    m_rate = 0;
    // Clearing both flags makes the next play load the source again and sends new times back to
    // m_pendingTime until then.
    m_prepared = false;
    m_ready = false;
    m_player->clearSource();
}

bool MoviePlayerViewController::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

double MoviePlayerViewController::currentPlaybackTime() const
{
    // A waiting time is reported as the current one: 12.5 set during loading reads back as 12.5.
    if (m_pendingTime >= 0)
        return m_pendingTime;
    return m_player ? m_player->position() : 0;
}

void MoviePlayerViewController::setCurrentPlaybackTime(double seconds)
{
    if (!m_ready) {
        // A negative value means that no time is waiting, so -3 is held as 0.
        m_pendingTime = std::max(0.0, seconds);
        return;
    }
    m_player->seek(std::max(0.0, seconds), nullptr);
}

void MoviePlayerViewController::setCurrentPlaybackRate(double rate)
{
    m_rate = std::max(0.0, rate);
    if (m_rate <= 0) {
        m_player->pause();
        return;
    }
    // While the content is prepared but not ready, only the rate is passed on; the ready handler
    // does the playing.
    m_player->setPlaybackRate(m_rate);
    if (!m_prepared)
        prepareToPlay();
    else if (m_ready)
        m_player->play();
}

void MoviePlayerViewController::close()
{
    stop();
    if (presentingViewController())
        dismissViewControllerAnimated(true);
}
