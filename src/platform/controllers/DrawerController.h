#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

#include <functional>

class GestureRecognizer;
class PanGestureRecognizer;
class TapGestureRecognizer;
struct Touch;

// A centre screen with a drawer screen on either side that slides out from under it. The
// drawer opens and closes by calls, and by pans and taps as the gesture masks allow.
class DrawerController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawerController)

public:
    enum class Side { None = 0, Left = 1, Right = 2 };

    // Where a pan may open a drawer.
    enum OpenGesture : unsigned {
        OpenNone = 0,
        OpenPanningNavigationBar = 1u << 1,
        OpenPanningCenterView = 1u << 2,
        OpenBezelPanningCenterView = 1u << 3,
        OpenCustom = 1u << 4,
        OpenAll = OpenPanningNavigationBar | OpenPanningCenterView | OpenBezelPanningCenterView | OpenCustom,
    };
    // Where a pan or a tap may close an open drawer.
    enum CloseGesture : unsigned {
        CloseNone = 0,
        ClosePanningNavigationBar = 1u << 1,
        ClosePanningCenterView = 1u << 2,
        CloseBezelPanningCenterView = 1u << 3,
        CloseTapNavigationBar = 1u << 4,
        CloseTapCenterView = 1u << 5,
        ClosePanningDrawerView = 1u << 6,
        CloseCustom = 1u << 7,
        CloseAll = ClosePanningNavigationBar | ClosePanningCenterView | CloseBezelPanningCenterView |
                   CloseTapNavigationBar | CloseTapCenterView | ClosePanningDrawerView | CloseCustom,
    };

    using Completion = std::function<void(bool finished)>;
    // The custom gesture test: whether a touch may start a gesture.
    using GestureTest = std::function<bool(DrawerController *, GestureRecognizer *, const Touch &)>;

    static constexpr double defaultDrawerWidth = 280;
    static constexpr double animationDuration = 0.3;
    // How close to the centre view's edge a bezel pan begins.
    static constexpr double bezelRange = 20;

    explicit DrawerController(ViewController *center, ViewController *leftDrawer = nullptr,
                              ViewController *rightDrawer = nullptr, QObject *parent = nullptr);
    ~DrawerController() override;

    ViewController *centerViewController() const { return m_center; }
    ViewController *leftDrawerViewController() const { return m_left; }
    ViewController *rightDrawerViewController() const { return m_right; }
    void setLeftDrawerViewController(ViewController *controller);
    void setRightDrawerViewController(ViewController *controller);
    // Puts `controller` in the centre; an open drawer closes, animated or at once.
    void setCenterViewController(ViewController *controller, bool withCloseAnimation, Completion completion = {});

    Side openSide() const { return m_openSide; }
    // Every change of the open side passes here, whether by call or by gesture.
    virtual void setOpenSide(Side side);

    void openDrawerSide(Side side, bool animated, Completion completion = {});
    void closeDrawerAnimated(bool animated, Completion completion = {});
    void toggleDrawerSide(Side side, bool animated, Completion completion = {});

    unsigned openDrawerGestureModeMask() const { return m_openMask; }
    void setOpenDrawerGestureModeMask(unsigned mask) { m_openMask = mask; }
    unsigned closeDrawerGestureModeMask() const { return m_closeMask; }
    void setCloseDrawerGestureModeMask(unsigned mask) { m_closeMask = mask; }
    void setGestureShouldRecognizeTouch(GestureTest test) { m_gestureTest = std::move(test); }

    double maximumLeftDrawerWidth() const { return m_leftWidth; }
    void setMaximumLeftDrawerWidth(double width);
    double maximumRightDrawerWidth() const { return m_rightWidth; }
    void setMaximumRightDrawerWidth(double width);

    // How far the centre view is moved now: positive towards the right.
    double centerOffset() const { return m_offset; }

    // The drawer that holds `controller`, if any.
    static DrawerController *drawerOf(const ViewController *controller);

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childViewControllersForAppearance() const override;

private:
    ViewController *drawerFor(Side side) const;
    double widthFor(Side side) const;
    void setDrawer(Side side, ViewController *controller);
    void placeCenter();
    void placeDrawers();
    void moveTo(double offset, bool animated, std::function<void()> done);
    void showDrawer(Side side);
    bool mayBegin(GestureRecognizer *recognizer, const Touch &touch, bool pan) const;
    void handlePan(PanGestureRecognizer *pan);
    void handleTap(TapGestureRecognizer *tap);
    bool onNavigationBar(const QPointF &pointInCenter) const;

    QPointer<ViewController> m_center;
    QPointer<ViewController> m_left;
    QPointer<ViewController> m_right;
    Side m_openSide = Side::None;
    // The drawer side shown under the centre view, open or being opened.
    Side m_shownSide = Side::None;
    unsigned m_openMask = OpenNone;
    unsigned m_closeMask = CloseNone;
    GestureTest m_gestureTest;
    double m_leftWidth = defaultDrawerWidth;
    double m_rightWidth = defaultDrawerWidth;
    double m_offset = 0;
    double m_panStart = 0;
    bool m_animating = false;
    PanGestureRecognizer *m_pan = nullptr;
    TapGestureRecognizer *m_tap = nullptr;
};
