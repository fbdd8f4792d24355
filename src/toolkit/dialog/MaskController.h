#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"
#include "toolkit/dialog/MaskControllerDelegate.h"

#include <QPointer>

class GestureRecognizer;
struct Touch;

// A dialog whose full-size view is laid over the view of another screen, the host, with
// its panel (dialogView) inside. It is not presented: the host keeps it while it is shown
// (see maskViewController), so callers create it, lay it over and forget it.
class MaskController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskController)

public:
    // How long the closing fade takes.
    static constexpr double fadeDuration = 0.15;
    static constexpr double backgroundAlpha = 0.38;

    explicit MaskController(QObject *parent = nullptr);
    ~MaskController() override;

    // When set at the time the view loads, a tap outside the panel closes the dialog.
    bool tapBackgroundToDismiss() const { return m_tapBackgroundToDismiss; }
    void setTapBackgroundToDismiss(bool dismiss) { m_tapBackgroundToDismiss = dismiss; }
    // The dimming view, made on first request behind everything else.
    View *background();
    View *dialogView() const;
    void setDialogView(View *view);
    // Not owned: forgotten when a QObject delegate goes.
    MaskControllerDelegate *closeDelegate() const { return m_closeDelegate.get(); }
    void setCloseDelegate(MaskControllerDelegate *delegate) { m_closeDelegate.reset(delegate); }
    ViewController *underController() const;

    // Shows the dialog over the host, which keeps it.
    void maskOnViewController(ViewController *host);
    // Closes at once: the view leaves and is released, to load afresh at the next showing.
    void closeMask();
    // Closes after fading the dimming view out, or at once.
    void closeMaskAnimate(bool animated);
    // The background tap: one outside the panel closes it with the fade.
    void tapGesture(GestureRecognizer *recognizer);

    // Whether the closing fade is running.
    bool isClosing() const { return m_closing; }

    // Escape in the dialog presses its "取消" (or "关闭", or its only button), else closes it as a
    // tap outside would where that closes it; it never reaches the screen below.
    bool escapePressed() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Marks the start of a closing animation; false when one already runs, so that a second
    // tap or button press does nothing twice.
    bool startClosing();
    // Whether the background tap takes a touch; all of them here.
    virtual bool backgroundTapShouldReceiveTouch(const Touch &touch);

private:
    bool m_tapBackgroundToDismiss = false;
    QPointer<View> m_background;
    QPointer<View> m_dialogView;
    GuardedRef<MaskControllerDelegate> m_closeDelegate;
    QPointer<ViewController> m_underController;
    bool m_hostIsContainer = false;
    bool m_closing = false;
};

// The mask dialog a screen showed last, which the screen keeps.
namespace ViewControllerMask {

inline const QString maskViewControllerKey = QStringLiteral("maskViewControllerKey");

MaskController *maskViewController(const ViewController *host);

} // namespace ViewControllerMask
