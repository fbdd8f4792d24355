#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class QWidget;
class View;
class Window;

// The running application as the screens see it: the one top-level window of 375 × 667
// points that every Window lies in, the key window, the first responder and the status bar.
class Application final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    // Posted before the status-bar frame changes; user info "frame" (QRectF) is the new frame.
    static const QString statusBarFrameWillChangeNotification;

    enum class StatusBarStyle { Default = 0, LightContent = 1, BlackTranslucent = 2, BlackOpaque = 3 };

    explicit Application(QObject *parent = nullptr);
    ~Application() override;

    // The process's application, made on first use and owned by the QApplication.
    static Application *shared();
    // The application when one has been made, else null.
    static Application *existing();

    // The top-level window; made on first use, shown when a window is made visible.
    QWidget *mainWidget();
    // The area of the top-level window that every Window lies in: always the full 375 × 667
    // points, below the menu bar while one shows. Views count their top-level coordinates
    // from its corner.
    QWidget *screenWidget();
    QWidget *screenWidgetIfMade() const { return m_screenWidget; }
    // Puts a menu bar across the top of the top-level window, above the screen; the window
    // grows by the bar's height while the bar shows and shrinks back while it is hidden.
    void setMenuBar(QWidget *menuBar);

    // Runs `work` on the main thread once the top-level window has shown its first frame (on
    // the next turn when it already has), unless `context` is gone by then: what start-up can
    // leave until the first screen is on the screen. Nothing runs while the window never shows.
    void afterFirstFrame(QObject *context, std::function<void()> work);

    // Every window, back to front: by level, then by the order they came forward.
    QList<Window *> windows() const;
    Window *keyWindow() const;
    // The application delegate's window, the one the app's scenes live in.
    Window *delegateWindow() const;
    void setDelegateWindow(Window *window);

    // Recorded only: nothing draws a status bar.
    StatusBarStyle statusBarStyle() const { return m_statusBarStyle; }
    void setStatusBarStyle(StatusBarStyle style, bool animated = false);
    bool isStatusBarHidden() const { return m_statusBarHidden; }
    void setStatusBarHidden(bool hidden, bool animated = false);
    // (0, 0, 375, 20), or empty while the status bar is hidden.
    QRectF statusBarFrame() const;

    // The number on the app's icon; recorded only, 0 shows none.
    qint64 applicationIconBadgeNumber() const { return m_iconBadgeNumber; }
    void setApplicationIconBadgeNumber(qint64 number) { m_iconBadgeNumber = number; }

    // The view that takes the keyboard, if any.
    View *firstResponder() const;

    // Used by Window and View.
    void registerWindow(Window *window);
    void unregisterWindow(Window *window);
    void windowCameForward(Window *window);
    void windowBecameKey(Window *window);
    void windowResignedKey(Window *window);
    void restackWindows();
    void setFirstResponder(View *view);
    void beginResponderSwitch(View *to);
    void endResponderSwitch();
    void viewDestroyed(View *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void postKeyboardNotice(bool show);
    void showMainWidget();
    void runFirstFrameWork();

    QPointer<QWidget> m_mainWidget;
    QPointer<QWidget> m_screenWidget;
    bool m_firstFrameShown = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_firstFrameWork;
    QList<QPointer<Window>> m_windows;
    QList<QPointer<Window>> m_keyHistory;
    QPointer<Window> m_delegateWindow;
    quint64 m_forwardCounter = 0;
    StatusBarStyle m_statusBarStyle = StatusBarStyle::Default;
    bool m_statusBarHidden = false;
    qint64 m_iconBadgeNumber = 0;
    QPointer<View> m_firstResponder;
    bool m_firstResponderUsesKeyboard = false;
    QPointer<View> m_switchTarget;
    bool m_switching = false;
};
