/*
 * Shows a short notice in a strip at the top of the screen, in an overlay window of its own, with
 * an optional progress bar and activity indicator. The static calls go to one shared object, which
 * creates window, strip and bar on first need. A show picks a style, puts the strip in its hidden
 * state if the style changed, fills it and animates it in. A dismissal, called directly or by the
 * timer, animates it out and then tears everything down. A count of shows links the two, so that a
 * late dismissal does not remove a newer notice.
 */
#include "toolkit/hud/XGStatusBarNotification.h"

#include "platform/AccessibleViews.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "toolkit/hud/XGStatusBarNotificationViewController.h"
#include "toolkit/hud/XGStatusBarView.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Windows lower than this are not the application's screens.
constexpr double fullWindowHeight = 150;
constexpr double navigationBarHeight = 44;
constexpr double landscapeNavigationBarHeight = 32;

// The object is a child of the application object and goes with it. The guarded pointer then reads
// null instead of dangling.
QPointer<XGStatusBarNotification> &bannerSlot()
{
    static QPointer<XGStatusBarNotification> instance;
    return instance;
}

// The bounce-out curve: a fall that bounces three times, smaller each time.
double bounceOut(double t)
{
    // k is (11 / 4) squared, so the first arc reaches exactly 1 at t = 4/11. The later arcs dip to
    // 0.75, 0.9375 and 0.984375 and return to 1 at 8/11, 10/11 and 1, so the pieces join without a
    // jump.
    constexpr double k = 7.5625;
    if (t < 4.0 / 11)
        return k * t * t;
    if (t < 8.0 / 11)
        return k * (t - 6.0 / 11) * (t - 6.0 / 11) + 0.75;
    if (t < 10.0 / 11)
        return k * (t - 9.0 / 11) * (t - 9.0 / 11) + 0.9375;
    return k * (t - 21.0 / 22) * (t - 21.0 / 22) + 0.984375;
}

} // namespace

XGStatusBarNotification::XGStatusBarNotification()
    : QObject(QCoreApplication::instance())
{
    m_defaultStyle = XGStatusBarStyle::defaultStyleWithName(XGStatusBarStyleDefault);
    for (const QString &name : XGStatusBarStyle::allDefaultStyleIdentifier())
        m_userStyles.insert(name, XGStatusBarStyle::defaultStyleWithName(name));
    NotificationCenter::defaultCenter()->observe(this, Application::statusBarFrameWillChangeNotification,
                                                 [this](const Notification &notice) {
                                                     willChangeStatusBarFrame(notice.userInfo.value(QStringLiteral("frame")).toRectF());
                                                 });
}

XGStatusBarNotification::~XGStatusBarNotification()
{
    delete m_overlayWindow.data();
}

XGStatusBarNotification *XGStatusBarNotification::sharedInstance()
{
    if (!bannerSlot())
        bannerSlot() = new XGStatusBarNotification;
    return bannerSlot();
}

XGStatusBarView *XGStatusBarNotification::showWithStatus(const QString &status)
{
    XGStatusBarNotification *banner = sharedInstance();
    return banner->showWithStatus(status, banner->m_defaultStyle);
}

XGStatusBarView *XGStatusBarNotification::showWithStatus(const QString &status, const QString &styleName)
{
    XGStatusBarNotification *banner = sharedInstance();
    // An empty or unknown name yields a null style, and the default style is used instead.
    StylePtr style = styleName.isEmpty() ? nullptr : banner->m_userStyles.value(styleName);
    return banner->showWithStatus(status, style ? style : banner->m_defaultStyle);
}

XGStatusBarView *XGStatusBarNotification::showWithStatus(const QString &status, double seconds)
{
    XGStatusBarView *strip = showWithStatus(status);
    dismissAfter(seconds);
    return strip;
}

XGStatusBarView *XGStatusBarNotification::showWithStatus(const QString &status, double seconds, const QString &styleName)
{
    XGStatusBarView *strip = showWithStatus(status, styleName);
    dismissAfter(seconds);
    return strip;
}

void XGStatusBarNotification::dismiss()
{
    dismissAnimated(true);
}

void XGStatusBarNotification::dismissAnimated(bool animated)
{
    sharedInstance()->dismiss(animated);
}

void XGStatusBarNotification::dismissAfter(double seconds)
{
    sharedInstance()->setDismissTimerWithInterval(seconds);
}

void XGStatusBarNotification::setDefaultStyle(const Prepare &prepare)
{
    XGStatusBarNotification *banner = sharedInstance();
    // A new style object replaces the old one rather than changing it. The active style is held
    // only weakly, so the old default may expire under a notice still on screen; setProgress()
    // then uses the new default, and dismiss() slides the strip out.
    if (prepare)
        banner->m_defaultStyle = std::make_shared<XGStatusBarStyle>(prepare(*banner->m_defaultStyle));
}

QString XGStatusBarNotification::addStyleNamed(const QString &name, const Prepare &prepare)
{
    XGStatusBarNotification *banner = sharedInstance();
    // The new style starts from the default as it is now, so later changes of the default do not
    // reach it. A style already stored under the name is replaced.
    if (prepare)
        banner->m_userStyles.insert(name, std::make_shared<XGStatusBarStyle>(prepare(*banner->m_defaultStyle)));
    return name;
}

void XGStatusBarNotification::showProgress(double progress)
{
    sharedInstance()->setProgress(progress);
}

void XGStatusBarNotification::showActivityIndicator(bool show, ActivityIndicator::Style style)
{
    XGStatusBarView *strip = sharedInstance()->m_topBar;
    if (!strip)
        return;
    ActivityIndicator *indicator = strip->activityIndicatorView();
    if (show) {
        indicator->setStyle(style);
        indicator->startAnimating();
    } else {
        indicator->stopAnimating();
    }
    strip->setNeedsLayout();
}

bool XGStatusBarNotification::isVisible()
{
    // Reads the slot directly, so asking does not create the shared object. A strip that is still
    // animating out counts as visible until tearDown().
    return bannerSlot() && bannerSlot()->m_topBar;
}

bool XGStatusBarNotification::checkWindowKeyAvaliable(const View *window)
{
    return window && window->frame().height() >= fullWindowHeight;
}

XGStatusBarView *XGStatusBarNotification::showWithStatus(const QString &status, const StylePtr &requested)
{
    const StylePtr style = requested ? requested : m_defaultStyle;
    // Marks this showing for dismiss(). If a dismissal started at count 3 and a new notice raises
    // it to 4, the old completion sees the difference and leaves the strip alone.
    ++m_showCount;
    // With an unchanged style the strip keeps its present position, so a second notice replaces
    // the text in place instead of coming in again. The active style is stored first because
    // setHiddenState() may create the strip, which reads it.
    if (style != m_activeStyle.lock()) {
        m_activeStyle = style;
        setHiddenState(style);
    }
    XGStatusBarView *strip = topBar();
    // Stops an entrance or exit still under way, which would otherwise work against the new one.
    // The count has already been raised, so an exit's completion that still runs tears nothing
    // down.
    Animator::removeAllAnimations(strip);
    overlayWindow()->setHidden(false);

    strip->setBackgroundColor(style->barColor);
    strip->setTextVerticalPositionAdjustment(style->textVerticalPositionAdjustment);
    Label *label = strip->textLabel();
    label->setTextColor(style->textColor);
    label->setFont(style->font);
    label->setShadowColor(style->textShadowColor);
    label->setShadowOffset(style->textShadowColor.isValid() ? style->textShadowOffset : QSizeF());
    // Plain text: notices never carry markup.
    label->setText(status);
    label->setAccessibilityLabel(status);
    strip->setAccessibilityLabel(status);

    // A new notice starts without a bar, and its first progress value is placed at once rather
    // than growing from the previous notice's bar.
    setProgress(0);
    if (strip->hasActivityIndicator())
        strip->activityIndicatorView()->stopAnimating();

    switch (style->animationType) {
    case XGStatusBarStyle::AnimationBounce:
        animateInWithBounceAnimation();
        break;
    case XGStatusBarStyle::AnimationNone:
        strip->setAlpha(1);
        strip->setTransform(QTransform());
        break;
    // Sliding and fading share this branch: both end opaque and unshifted, and they differ only in
    // the start that setHiddenState() gave the strip.
    default:
        Animator::animate(animationDuration, [strip] {
            strip->setAlpha(1);
            strip->setTransform(QTransform());
        });
        break;
    }
    AccessibleViews::announce(strip);
    return strip;
}

void XGStatusBarNotification::setDismissTimerWithInterval(double seconds)
{
    // The last interval set wins; an earlier timer must not cut the newer one short.
    if (m_dismissTimer)
        m_dismissTimer->invalidate();
    QPointer<XGStatusBarNotification> self(this);
    m_dismissTimer = Timer::scheduled(seconds, false, this, [self](Timer *) {
        if (self)
            self->dismiss(true);
    });
}

void XGStatusBarNotification::dismiss(bool animated)
{
    // A pending timer would otherwise fire later and dismiss a notice shown in the meantime.
    if (m_dismissTimer)
        m_dismissTimer->invalidate();
    m_dismissTimer = nullptr;
    XGStatusBarView *strip = m_topBar;
    // With no strip there is nothing to animate, but a window or bar may still exist and is
    // cleared away.
    if (!strip) {
        tearDown();
        return;
    }
    const StylePtr style = m_activeStyle.lock();
    const int type = style ? style->animationType : XGStatusBarStyle::AnimationMove;
    // A zero duration still goes through the same animation call, so the exit and the teardown are
    // written only once.
    const double duration = animated && type != XGStatusBarStyle::AnimationNone ? animationDuration : 0;
    const quint64 shownBefore = m_showCount;
    QPointer<XGStatusBarNotification> self(this);
    // Taken before the strip moves: a strip 20 high is shifted by -20, just out of sight. Every
    // style but the fading one leaves this way.
    const double height = strip->frame().height();
    Animator::animate(
        duration,
        [strip, type, height] {
            if (type == XGStatusBarStyle::AnimationFade)
                strip->setAlpha(0);
            else
                strip->setTransform(QTransform::fromTranslate(0, -height));
        },
        [self, shownBefore](bool) {
            // A notice shown while this one was leaving keeps the strip.
            if (self && self->m_showCount == shownBefore)
                self->tearDown();
        });
}

void XGStatusBarNotification::animateInWithBounceAnimation()
{
    XGStatusBarView *strip = topBar();
    // A strip already at the top edge or lower, as when a notice replaces another of the same
    // style, does not bounce again.
    if (strip->frame().top() >= 0)
        return;
    QList<double> shifts;
    shifts.reserve(100);
    // Turns the curve into shifts from about -20 to 0. The first rebound lifts the strip by 5 (-20
    // + 20 * 0.75), the second by 1.25 and the third by about 0.3.
    for (int i = 1; i <= 100; ++i)
        shifts.append(-20 + 20 * bounceOut(i / 100.0));
    QPointer<XGStatusBarView> guard(strip);
    Animator::animateKeyframes(
        strip, bounceDuration, shifts, [guard](double shift) {
            if (guard)
                guard->setTransform(QTransform::fromTranslate(0, shift));
        },
        [guard](bool) {
            if (!guard)
                return;
            // Leaves the strip exactly in place, even if the frames stopped before the last shift.
            guard->setTransform(QTransform());
            Animator::removeAllAnimations(guard);
        });
}

void XGStatusBarNotification::setProgress(double value)
{
    XGStatusBarView *strip = m_topBar;
    // Progress given while no strip exists is dropped, not kept for the next notice.
    if (!strip)
        return;
    m_progress = std::clamp(value, 0.0, 1.0);
    View *bar = progressView();
    // The empty frame hides the bar and also marks it as unplaced for the check at the end of this
    // method.
    if (m_progress == 0) {
        bar->setFrame(QRectF());
        return;
    }
    const StylePtr style = m_activeStyle.lock() ? m_activeStyle.lock() : m_defaultStyle;
    const int position = style->progressBarPosition;
    // These two positions lie outside the strip, so the bar becomes its sibling. In the other
    // positions it sits inside the strip, beneath the label, so the text stays readable over it.
    if (position == XGStatusBarStyle::PositionBelow || position == XGStatusBarStyle::PositionNavBar) {
        if (View *above = strip->superview())
            above->addSubview(bar);
    } else {
        strip->insertSubviewBelow(bar, strip->textLabel());
    }
    const double stripHeight = strip->frame().height();
    // Keeps the bar between 0.5 and the strip's height: 0.2 becomes 0.5, and 30 in a strip of 20
    // becomes 20.
    double height = std::min(stripHeight, std::max(0.5, style->progressBarHeight));
    // A height of 20 means the whole strip, so in a strip 40 high the bar becomes 40 rather than
    // half of it.
    if (height == 20 && stripHeight > 20)
        height = stripHeight;
    const double width = std::round(strip->frame().width() * m_progress);
    double y = 0;
    switch (position) {
    case XGStatusBarStyle::PositionBottom:
        y = stripHeight - height;
        break;
    case XGStatusBarStyle::PositionCenter:
        y = std::round((stripHeight - height) / 2);
        break;
    case XGStatusBarStyle::PositionTop:
        y = 0;
        break;
    case XGStatusBarStyle::PositionBelow:
        y = stripHeight;
        break;
    case XGStatusBarStyle::PositionNavBar: {
        const QRectF screen = Device::screenBounds();
        const bool landscape = screen.width() > screen.height();
        // With a strip 20 high the bar starts at 64 in portrait and at 52 in landscape.
        y = stripHeight + (landscape ? landscapeNavigationBarHeight : navigationBarHeight);
        break;
    }
    default:
        break;
    }
    bar->setBackgroundColor(style->progressBarColor);
    const QRectF target(0, y, width, height);
    // The first value is set directly, since animating from an empty frame would make the bar grow
    // in height as well. Later values glide for 0.05 seconds.
    if (bar->frame().isEmpty())
        bar->setFrame(target);
    else
        Animator::animate(0.05, [bar, target] { bar->setFrame(target); }, {}, Animator::Curve::Linear);
}

void XGStatusBarNotification::updateWindowTransform()
{
    Window *window = m_overlayWindow;
    if (!window)
        return;
    Application *application = Application::shared();
    QList<Window *> windows = application->windows();
    // The overlay must not be measured against itself, so it is left out here and also refused as
    // the key window below.
    windows.removeAll(window);
    Window *reference = application->keyWindow();
    if (reference == window)
        reference = nullptr;
    if (!reference && !windows.isEmpty())
        reference = windows.first();
    // The key window, or else the first other window, is preferred. If that one is lower than 150,
    // the first tall enough window replaces it; if there is none, the low one is still used.
    if (!checkWindowKeyAvaliable(reference)) {
        for (Window *candidate : std::as_const(windows)) {
            if (checkWindowKeyAvaliable(candidate)) {
                reference = candidate;
                break;
            }
        }
    }
    if (!reference)
        return;
    window->setTransform(reference->transform());
    window->setFrame(reference->frame());
}

void XGStatusBarNotification::updateTopBarFrameWithStatusBarFrame(const QRectF &statusBarFrame)
{
    XGStatusBarView *strip = m_topBar;
    if (!strip)
        return;
    // The longer side is taken as the width, so a status bar reported as 20 by 480 still gives a
    // strip 480 wide and 20 high.
    const double width = std::max(statusBarFrame.width(), statusBarFrame.height());
    const double height = std::min(statusBarFrame.width(), statusBarFrame.height());
    // A double-height status bar shows the strip half above the screen.
    const double y = height > 20 ? -height / 2 : 0;
    // The frame is set with the shift taken off, then the shift is put back, so a hidden strip
    // stays hidden and a shown one stays in place.
    const QTransform transform = strip->transform();
    strip->setTransform(QTransform());
    strip->setFrame(QRectF(0, y, width, height));
    strip->setTransform(transform);
}

Window *XGStatusBarNotification::existingWindow() const
{
    return m_overlayWindow;
}

XGStatusBarView *XGStatusBarNotification::existingTopBar() const
{
    return m_topBar;
}

View *XGStatusBarNotification::existingProgressView() const
{
    return m_progressView;
}

Window *XGStatusBarNotification::overlayWindow()
{
    if (!m_overlayWindow) {
        auto *window = new Window(Device::screenBounds());
        window->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
        window->setBackgroundColor(Qt::transparent);
        // The window covers the whole screen, so it must let touches through to the screens
        // beneath.
        window->setUserInteractionEnabled(false);
        window->setWindowLevel(Window::levelStatusBar);
        ViewController::setRootViewController(window, new XGStatusBarNotificationViewController);
        window->setHidden(false);
        // Must be stored before the next call, which reads the field and returns at once when it
        // is null.
        m_overlayWindow = window;
        updateWindowTransform();
    }
    return m_overlayWindow;
}

XGStatusBarView *XGStatusBarNotification::topBar()
{
    if (!m_topBar) {
        Window *window = overlayWindow();
        auto *strip = new XGStatusBarView;
        // Stored before the strip is set up, because the calls below reach it through the field;
        // setHiddenState() would otherwise enter topBar() again without end. The frame comes
        // before the hidden state, which needs the strip's height.
        m_topBar = strip;
        updateTopBarFrameWithStatusBarFrame(Application::shared()->statusBarFrame());
        if (ViewController *root = ViewController::rootViewController(window))
            root->view()->addSubview(strip);
        const StylePtr active = m_activeStyle.lock();
        setHiddenState(active ? active : m_defaultStyle);
    }
    return m_topBar;
}

View *XGStatusBarNotification::progressView()
{
    // The bar starts without a parent; setProgress() attaches it where the style wants it.
    if (!m_progressView)
        m_progressView = new View;
    return m_progressView;
}

void XGStatusBarNotification::setHiddenState(const StylePtr &style)
{
    XGStatusBarView *strip = topBar();
    // Fading starts transparent but in place. Every other style starts opaque and shifted up by
    // the strip's own height.
    if (style && style->animationType == XGStatusBarStyle::AnimationFade) {
        strip->setAlpha(0);
        strip->setTransform(QTransform());
    } else {
        strip->setAlpha(1);
        strip->setTransform(QTransform::fromTranslate(0, -strip->frame().height()));
    }
}

void XGStatusBarNotification::tearDown()
{
    if (Window *window = m_overlayWindow) {
        window->setHidden(true);
        // Deletion waits for the event loop, since this can run from a completion of an animation
        // on the strip. The fields are cleared at once, so a notice shown before then builds a new
        // window and strip.
        window->deleteLater();
    }
    m_overlayWindow = nullptr;
    // An attached bar goes with the window; one that was never attached has to be deleted
    // separately.
    if (View *bar = m_progressView; bar && !bar->superview())
        bar->deleteLater();
    m_progressView = nullptr;
    m_topBar = nullptr;
}

void XGStatusBarNotification::willChangeStatusBarFrame(const QRectF &frame)
{
    // The order matters: the strip is resized before the progress is applied again, because the
    // bar's width and position are computed from the strip's frame.
    Animator::animate(0.5, [this, frame] {
        updateWindowTransform();
        updateTopBarFrameWithStatusBarFrame(frame);
        setProgress(m_progress);
    });
}
