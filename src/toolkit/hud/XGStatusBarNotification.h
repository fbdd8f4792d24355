#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "toolkit/hud/XGStatusBarStyle.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class Timer;
class View;
class Window;
class XGStatusBarView;

// Short notices in a strip over the status bar, in a window of their own above the
// application: they slide, bounce or fade in, may carry a progress bar or an activity
// indicator, and go by themselves after a given time or when asked. Every dismissal takes
// the window and the strip down; the next notice builds them again.
class XGStatusBarNotification final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XGStatusBarNotification)

public:
    using StylePtr = std::shared_ptr<XGStatusBarStyle>;
    using Prepare = std::function<XGStatusBarStyle(XGStatusBarStyle)>;

    static constexpr double animationDuration = 0.4;
    static constexpr double bounceDuration = 0.66;

    // Made on first use, owned by the application.
    static XGStatusBarNotification *sharedInstance();

    static XGStatusBarView *showWithStatus(const QString &status);
    // An absent or unknown name shows the default style.
    static XGStatusBarView *showWithStatus(const QString &status, const QString &styleName);
    static XGStatusBarView *showWithStatus(const QString &status, double dismissAfter);
    static XGStatusBarView *showWithStatus(const QString &status, double dismissAfter, const QString &styleName);
    static void dismiss();
    static void dismissAnimated(bool animated);
    // Replaces any pending timed dismissal.
    static void dismissAfter(double seconds);
    // The callback gets a copy of the default style and answers the new default.
    static void setDefaultStyle(const Prepare &prepare);
    // The callback gets a copy of the default style; its answer is kept under the name.
    static QString addStyleNamed(const QString &name, const Prepare &prepare);
    static void showProgress(double progress);
    static void showActivityIndicator(bool show, ActivityIndicator::Style style);
    // Whether a strip exists.
    static bool isVisible();
    static bool checkWindowKeyAvaliable(const View *window);

    XGStatusBarView *showWithStatus(const QString &status, const StylePtr &style);
    void setDismissTimerWithInterval(double seconds);
    void dismiss(bool animated);
    void animateInWithBounceAnimation();
    void setProgress(double progress);
    double progress() const { return m_progress; }
    void updateWindowTransform();
    void updateTopBarFrameWithStatusBarFrame(const QRectF &statusBarFrame);

    StylePtr defaultStyle() const { return m_defaultStyle; }
    StylePtr styleNamed(const QString &name) const { return m_userStyles.value(name); }
    StylePtr activeStyle() const { return m_activeStyle.lock(); }
    // The window and the strip when they exist; not made by asking.
    Window *existingWindow() const;
    XGStatusBarView *existingTopBar() const;
    View *existingProgressView() const;

private:
    XGStatusBarNotification();
    ~XGStatusBarNotification() override;

    Window *overlayWindow();
    XGStatusBarView *topBar();
    View *progressView();
    void setHiddenState(const StylePtr &style);
    void tearDown();
    void willChangeStatusBarFrame(const QRectF &frame);

    StylePtr m_defaultStyle;
    QHash<QString, StylePtr> m_userStyles;
    std::weak_ptr<XGStatusBarStyle> m_activeStyle;
    QPointer<Window> m_overlayWindow;
    QPointer<XGStatusBarView> m_topBar;
    QPointer<View> m_progressView;
    QPointer<Timer> m_dismissTimer;
    double m_progress = 0;
    // Counts the notices shown, so that a dismissal ending after a newer notice leaves it.
    quint64 m_showCount = 0;
};
