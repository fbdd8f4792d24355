#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

class AppDelegate;
class QSocketNotifier;

// The application's lifecycle on a desktop, told to the delegate as a phone would tell it:
// launch → did finish launching, then did become active (also without a focus event);
// deactivated → will resign active; minimised → did enter background; restored → will
// enter foreground, then did become active; the last window closed, SIGTERM or SIGINT →
// will terminate, then quit.
class AppLifecycle final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppLifecycle)

public:
    enum class State { NotRunning, Active, Inactive, Background, Terminated };

    explicit AppLifecycle(AppDelegate *delegate, QObject *parent = nullptr);
    ~AppLifecycle() override;

    // Runs the start-up sequence and makes the app active.
    void launch(const QVariantMap &launchOptions = {});
    State state() const { return m_state; }

    // What ends the process after termination; quitting the event loop unless set.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }

    // The events, as the window system reports them.
    void applicationStateChanged(Qt::ApplicationState state);
    void minimizedChanged(bool minimized);
    // Tells the delegate the app will terminate, then quits; once.
    void terminate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void becomeActive();
    void resignActive();
    void enterBackground();
    void enterForeground();
    void watchTerminationSignals();

    QPointer<AppDelegate> m_delegate;
    State m_state = State::NotRunning;
    std::function<void()> m_quit;
    QSocketNotifier *m_signalNotifier = nullptr;
};
