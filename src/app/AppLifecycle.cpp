/*
 * Turns Qt's application states, the minimising of the main widget, the closing of the last window
 * and two Unix signals into an ordered series of delegate calls. Each event is checked against
 * m_state, so repeated or untimely reports have no effect. Each transition stores its new state
 * before calling the delegate, then posts the matching notice if it has one. Events before the end
 * of launch change nothing except termination, which is accepted in every state but Terminated.
 */
#include "app/AppLifecycle.h"

#include "app/AppDelegate.h"
#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe through which SIGTERM and SIGINT reach the event loop; a
// signal handler may do nothing more than write to it.
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // The interrupted code may be about to read errno; a full pipe would change it.
    const int savedErrno = errno;
    // The byte's value carries no meaning. If the pipe is full the write fails without blocking,
    // and the bytes already waiting still wake the reader.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT};

} // namespace

AppLifecycle::AppLifecycle(AppDelegate *delegate, QObject *parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_quit([] { QCoreApplication::quit(); })
{
}

AppLifecycle::~AppLifecycle()
{
    // Set only in the instance that opened the pipe. The default signal actions come back first,
    // so that no handler writes to a closed descriptor; the -1 values let a later instance open a
    // new pipe.
    if (m_signalNotifier) {
        for (int signalNumber : kTerminationSignals)
            ::signal(signalNumber, SIG_DFL);
        delete m_signalNotifier;
        ::close(g_signalPipe[0]);
        ::close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
    }
}

void AppLifecycle::launch(const QVariantMap &launchOptions)
{
    if (m_state != State::NotRunning || !m_delegate)
        return;
    // Termination is the delegate's to hear first; this object quits afterwards.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        gui->setQuitOnLastWindowClosed(false);
        connect(gui, &QGuiApplication::lastWindowClosed, this, &AppLifecycle::terminate);
        connect(gui, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::applicationStateChanged);
    }
    // After terminate() the state is already Terminated, so the quit it causes does not tell the
    // delegate twice.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        // Quitting by any other way still saves.
        if (m_state != State::Terminated && m_delegate) {
            m_state = State::Terminated;
            m_delegate->applicationWillTerminate();
        }
    });
    // Comes before the start-up sequence, so a signal during start-up waits in the pipe until
    // events are processed.
    watchTerminationSignals();

    m_delegate->didFinishLaunchingWithOptions(launchOptions);
    Application::shared()->mainWidget()->installEventFilter(this);
    becomeActive();
}

void AppLifecycle::watchTerminationSignals()
{
    // The pipe is shared by the process: an instance that finds it open, or cannot open it,
    // installs no handlers.
    if (g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_signalNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Empties the pipe until the non-blocking read fails, so several signals end in one
        // termination.
        while (::read(g_signalPipe[0], buffer, sizeof(buffer)) > 0) {
        }
        terminate();
    });
    struct sigaction action{};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kTerminationSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

bool AppLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    // Maximising also arrives here; it reports false, which matters only in Background.
    if (event->type() == QEvent::WindowStateChange) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            minimizedChanged(widget->isMinimized());
    }
    return QObject::eventFilter(watched, event);
}

void AppLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        if (m_state == State::Background)
            enterForeground();
        else if (m_state == State::Inactive)
            becomeActive();
        break;
    case Qt::ApplicationInactive:
        if (m_state == State::Active)
            resignActive();
        break;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        enterBackground();
        break;
    }
}

void AppLifecycle::minimizedChanged(bool minimized)
{
    if (minimized)
        enterBackground();
    else if (m_state == State::Background)
        enterForeground();
}

void AppLifecycle::becomeActive()
{
    if (!m_delegate)
        return;
    m_state = State::Active;
    m_delegate->applicationDidBecomeActive();
}

void AppLifecycle::resignActive()
{
    if (!m_delegate)
        return;
    m_state = State::Inactive;
    m_delegate->applicationWillResignActive();
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationWillResignActiveNotification);
}

void AppLifecycle::enterBackground()
{
    if (!m_delegate || (m_state != State::Active && m_state != State::Inactive))
        return;
    // An active app resigns first, so minimising from Active gives the delegate two calls, and
    // from Inactive one.
    if (m_state == State::Active)
        resignActive();
    m_state = State::Background;
    m_delegate->applicationDidEnterBackground();
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationDidEnterBackgroundNotification);
}

void AppLifecycle::enterForeground()
{
    if (!m_delegate || m_state != State::Background)
        return;
    m_state = State::Inactive;
    m_delegate->applicationWillEnterForeground();
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationWillEnterForegroundNotification);
    becomeActive();
}

void AppLifecycle::terminate()
{
    if (m_state == State::Terminated)
        return;
    // Set before the delegate runs, so a second request arriving during its work returns above.
    m_state = State::Terminated;
    if (m_delegate)
        m_delegate->applicationWillTerminate();
    if (m_quit)
        m_quit();
}
