#pragma once

// Screens that write down what happens to them, and a window to show them in, for the tests
// of the controller layer and of what builds on it. Header only, so that every test program
// can use it.

#include "platform/controllers/ViewController.h"
#include "platform/ui/Clock.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

#include <memory>

namespace ControllerTest {

// Writes "<name>.<call>" into a shared log for loading and every appearance call.
class LoggingScreen : public ViewController
{
public:
    LoggingScreen(const QString &name, QStringList *log, QObject *parent = nullptr)
        : ViewController(parent)
        , m_name(name)
        , m_log(log)
    {
        setTitle(name);
    }

    QString name() const { return m_name; }

protected:
    void viewDidLoad() override { note(QStringLiteral("didLoad")); }
    void viewWillAppear(bool) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

private:
    void note(const QString &call)
    {
        if (m_log)
            m_log->append(m_name + QLatin1Char('.') + call);
    }

    QString m_name;
    QStringList *m_log;
};

// Runs what is queued for the event loop's next turn (deferred deletes included).
inline void nextTurn()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A shown window on a manual clock (the one installed already, else one of its own); the
// window, and the screens it holds, go with it.
class Stage
{
public:
    Stage()
    {
        m_clock = dynamic_cast<ManualClock *>(Clock::current());
        if (!m_clock) {
            m_ownClock = std::make_unique<ScopedManualClock>();
            m_clock = &m_ownClock->clock();
        }
        m_window = new Window;
        m_window->makeKeyAndVisible();
    }
    ~Stage()
    {
        // Animations left running would otherwise wait for a clock that is gone.
        settle(10);
        delete m_window.data();
        nextTurn();
        settle(10);
    }
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    Window *window() const { return m_window; }
    void setRoot(ViewController *root) { ViewController::setRootViewController(m_window, root); }
    // Moves the clock on, far enough for any animation of the controller layer to end.
    void settle(double seconds = 2) { m_clock->advance(seconds); }
    ManualClock &clock() { return *m_clock; }

private:
    std::unique_ptr<ScopedManualClock> m_ownClock;
    ManualClock *m_clock = nullptr;
    QPointer<Window> m_window;
};

} // namespace ControllerTest
