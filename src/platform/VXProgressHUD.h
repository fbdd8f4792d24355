#pragma once

#include <QString>

#include <memory>

class Image;

// The app's one message box: busy, success, error and picture messages over the window. The
// non-GUI layers call these static operations; the window's layer installs the widget
// behind them (setBackend, see ProgressHUDView::install). Until one is installed, calls are
// recorded and logged only.
class VXProgressHUD final
{
public:
    // How the box treats the screen below: None lets touches through, Clear takes them,
    // Black takes them and dims the screen.
    enum class MaskType { None = 1, Clear = 2, Black = 3, Gradient = 4 };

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
        // A picture with a text, closing by itself like the success box.
        virtual void showImage(const Image &image, const QString &status);
        virtual void setMaskType(MaskType type);
    };

    VXProgressHUD() = delete;

    static void setBackend(std::shared_ptr<Backend> backend);
    static Backend *backend();

    static void show(const QString &status = {});
    static void showSuccessWithStatus(const QString &status);
    // The error box for background failures: at most one per throttle interval (strictly
    // more must pass), re-armed by resetThrottle before every screen appearance. A call the
    // throttle holds back still dismisses the box on screen, so a busy box never stays.
    static void showErrorWithStatus(const QString &status);
    // The error box that answers the user's own action: never throttled; the tinted error
    // picture with the text.
    static void showErrorNowWithStatus(const QString &status);
    static void showImage(const Image &image, const QString &status);
    static void dismiss();

    // Applies to the boxes shown from now on.
    static void setMaskType(MaskType type);
    static MaskType maskType();

    // The kit's pictures ("VXProgressHUD.bundle/success" and "…/error"), as templates that
    // take the box's foreground colour; drawn by the kit when the bundle lacks them.
    static Image successImage();
    static Image errorImage();

    // While disabled, showing an error box only dismisses the current box.
    static void hudDisable();
    static void hudEnable();
    static bool isEnabled();

    // The throttle: 120 s between throttled error boxes until set otherwise (the app sets 60),
    // measured on the view layer's monotonic clock.
    static void setThrottleInterval(double seconds);
    static double throttleInterval();
    static void resetThrottle();

    // What the last error box said (throttled or not), for tests and logs.
    static QString lastErrorStatus();
    static int errorBoxCount();
    static void resetRecord();
};
