/*
 * Plays the part of a media player with no media behind it: setting a source only stores it, and
 * the driving code causes each event by hand. Installed as the factory, each instance records
 * itself as the latest, so a test can fetch the one its subject created. Setting a source first
 * clears the old one, which stops playback, ends a pending seek as unfinished and deletes the
 * device. At most one seek is pending, since a new one first ends the one before.
 */
#include "platform/media/FakeMediaBackend.h"

#include <QIODevice>

#include <cmath>

namespace {
QPointer<FakeMediaBackend> &lastFakeBackend()
{
    static QPointer<FakeMediaBackend> last;
    return last;
}
} // namespace

FakeMediaBackend::FakeMediaBackend(QObject *parent)
    : MediaBackend(parent)
{
    lastFakeBackend() = this;
}

FakeMediaBackend::~FakeMediaBackend()
{
    delete m_device.data();
}

FakeMediaBackend *FakeMediaBackend::last()
{
    return lastFakeBackend();
}

void FakeMediaBackend::install()
{
    MediaBackend::setFactory([] { return new FakeMediaBackend; });
}

void FakeMediaBackend::uninstall()
{
    MediaBackend::setFactory(nullptr);
}

void FakeMediaBackend::setSource(const QUrl &url)
{
    clearSource();
    m_source = url;
}

void FakeMediaBackend::setSourceDevice(QIODevice *device, const QUrl &hint)
{
    clearSource();
    m_source = hint;
    m_device = device;
    if (device)
        device->setParent(this);
}

void FakeMediaBackend::clearSource()
{
    m_playing = false;
    if (m_seekInFlight)
        finishSeek(false);
    m_source = QUrl();
    if (m_device) {
        delete m_device.data();
        emit released();
    }
}

void FakeMediaBackend::seek(double seconds, SeekDone done)
{
    if (m_seekInFlight)
        finishSeek(false);
    ++m_seeks;
    m_lastSeek = seconds;
    m_position = seconds;
    m_seekInFlight = true;
    m_pendingSeek = std::move(done);
}

void FakeMediaBackend::finishSeek(bool finished)
{
    // The handler is moved out and the pending state cleared before the call, so a handler that
    // seeks again stores its own handler without this one wiping it.
    SeekDone done = std::move(m_pendingSeek);
    m_pendingSeek = nullptr;
    m_seekInFlight = false;
    if (done)
        done(finished);
}

void FakeMediaBackend::makeReady(double duration)
{
    if (m_durationLateBy < 0) {
        m_duration = duration;
        emit readyToPlay();
        return;
    }
    m_duration = 0;
    m_lateDuration = duration;
    m_ticksBeforeDuration = m_durationLateBy;
    emit readyToPlay();
}

void FakeMediaBackend::learnDuration(double seconds)
{
    m_lateDuration = 0;
    m_ticksBeforeDuration = 0;
    m_duration = seconds;
    emit durationChanged(seconds);
}

void FakeMediaBackend::playTo(double seconds)
{
    const double from = m_position;
    m_position = seconds;
    if (!m_playing)
        return;
    // Going from 1.5 to 4.2 ticks at 2, 3 and 4; from 2.0 to 3.0 ticks at 3 alone, and moving
    // backwards gives none.
    for (double second = std::floor(from) + 1; second <= std::floor(seconds); second += 1) {
        emit tick(second);
        if (m_lateDuration > 0 && m_ticksBeforeDuration > 0 && --m_ticksBeforeDuration == 0)
            learnDuration(m_lateDuration);
    }
}
