#pragma once

#include <QString>

#include <memory>

// The app's one message box: busy, success and error messages over the window. The
// non-GUI layers call these static operations; the window's layer installs the widget
// behind them (setBackend). Until one is installed, calls are recorded and logged only.
class VXProgressHUD final
{
public:
    // What draws the box.
    class Backend
    {
    public:
        virtual ~Backend();
        virtual void show(const QString &status) = 0;
        virtual void showSuccessWithStatus(const QString &status) = 0;
        // The plain error box, without the app's throttle.
        virtual void showErrorWithStatus(const QString &status) = 0;
        virtual void dismiss() = 0;
    };

    VXProgressHUD() = delete;

    static void setBackend(std::shared_ptr<Backend> backend);
    static Backend *backend();

    static void show(const QString &status = {});
    static void showSuccessWithStatus(const QString &status);
    // The error box for background failures: at most once per throttle period, re-armed
    // before every screen appearance.
    static void showErrorWithStatus(const QString &status);
    // The error box that answers the user's own action: never throttled.
    static void showErrorNowWithStatus(const QString &status);
    static void dismiss();

    // While disabled, showing an error box only dismisses the current box.
    static void hudDisable();
    static void hudEnable();
    static bool isEnabled();

    // The throttle: 60 s between throttled error boxes unless re-armed.
    static void setThrottleInterval(double seconds);
    static double throttleInterval();
    static void resetThrottle();

    // What the last error box said (throttled or not), for tests and logs.
    static QString lastErrorStatus();
    static int errorBoxCount();
    static void resetRecord();
};
