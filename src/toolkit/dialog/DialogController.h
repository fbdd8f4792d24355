#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointF>
#include <QPointer>

class GestureRecognizer;
class XibDialog;

// The screen behind a layout-file dialog: a full-size view with a dimmed background laid
// over a host screen, which keeps it until it closes. The panel slides up from below the
// bottom edge to the middle and fades out when it closes.
class DialogController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogController)

public:
    static constexpr double moveInDuration = 0.15;
    static constexpr double moveOutDuration = 0.22;
    static constexpr double backgroundAlpha = 0.38;
    static constexpr double fadedInAlpha = 0.45;

    explicit DialogController(QObject *parent = nullptr);
    ~DialogController() override;

    XibDialog *xibDialog() const;
    // Puts the panel into the view, centred below the bottom edge; none is ignored.
    void setXibDialog(XibDialog *dialog);
    ViewController *underController() const;
    View *vBackground() const;
    // When set at the time the view loads, a tap anywhere closes the dialog.
    bool tapBackgroundToDismiss() const { return m_tapBackgroundToDismiss; }
    void setTapBackgroundToDismiss(bool dismiss) { m_tapBackgroundToDismiss = dismiss; }
    QPointF dialogOutPoint() const { return m_outPoint; }
    QPointF dialogInPoint() const { return m_inPoint; }

    // Over the key window's root screen.
    void showDialog();
    void showDialogOnViewController(ViewController *host);
    void dismissDialogAnimate(bool animated);
    // Closes at once; the host lets the controller, and with it the panel, go.
    void closeMask();
    void moveInXibDialog();
    void moveOutXibDialog();
    void setupBackgroundView();
    void tapGesture(GestureRecognizer *recognizer);

    // Escape in the dialog presses its "取消" (or "关闭", or its only button), else closes it as a
    // tap would where that closes it; it never reaches the screen below.
    bool escapePressed() override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void computePoints();

    QPointer<XibDialog> m_xibDialog;
    QPointer<ViewController> m_underController;
    QPointer<View> m_vBackground;
    bool m_tapBackgroundToDismiss = false;
    QPointF m_outPoint;
    QPointF m_inPoint;
    bool m_shown = false;
    bool m_dismissing = false;
    bool m_hostIsContainer = false;
};

// The dialog controller a screen keeps while it shows it.
namespace ViewControllerXibDialog {

inline const QString dialogControllerKey = QStringLiteral("dialogControllerKey");

DialogController *dialogController(const ViewController *host);

} // namespace ViewControllerXibDialog
