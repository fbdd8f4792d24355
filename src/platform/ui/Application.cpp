/*
 * Holds the single top-level widget with the screen inside it, and the state that windows and
 * views report here: window order, key window, first responder and status bar. Front-to-back order
 * comes from a counter stamped on each window, and the key window is the newest living entry of a
 * history. The top-level widget is built on first need and shown when a window comes forward; its
 * first exposure releases the queued start-up work. Windows and views are held by weak pointers,
 * so a destroyed one reads as null.
 */
#include "platform/ui/Application.h"

#include "platform/AccessibleViews.h"

#include "platform/AppScoped.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A weak pointer, so existing() gives null once the application is destroyed, not a stale address.
QPointer<Application> &instanceSlot()
{
    static QPointer<Application> instance;
    return instance;
}

} // namespace

const QString Application::statusBarFrameWillChangeNotification = QStringLiteral("statusBarFrameWillChange");

Application::Application(QObject *parent)
    : QObject(parent)
{
    // Set here as well as in shared(), so existing() also finds an application constructed
    // directly.
    instanceSlot() = this;
}

Application::~Application()
{
    // Windows and the screens in them go with the top-level window, while the QApplication
    // still exists to take them down.
    if (QCoreApplication::instance() && m_mainWidget)
        delete m_mainWidget.data();
}

Application *Application::shared()
{
    Application *application = appScoped<Application>();
    instanceSlot() = application;
    return application;
}

Application *Application::existing()
{
    return instanceSlot().data();
}

QWidget *Application::mainWidget()
{
    if (!m_mainWidget) {
        // Told to assistive tools as the application's frame, from its first event on.
        AccessibleViews::ensureInstalled();
        m_mainWidget = new QWidget;
        AccessibleViews::markAsMainWindow(m_mainWidget);
        m_mainWidget->setAttribute(Qt::WA_DeleteOnClose, false);
        m_screenWidget = new QWidget(m_mainWidget);
        const QSizeF size = Device::screenBounds().size();
        m_screenWidget->setFixedSize(int(size.width()), int(size.height()));
        // The window takes the size of what it holds: the screen, and a menu bar only while
        // one shows, so the screen is never squeezed or cut.
        auto *layout = new QVBoxLayout(m_mainWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(m_screenWidget);
        // Gives the window its size at once, before the layout has been activated for the first
        // time.
        m_mainWidget->setFixedSize(m_screenWidget->size());
    }
    return m_mainWidget;
}

QWidget *Application::screenWidget()
{
    // Called for its side effect: it creates m_screenWidget along with the top-level window.
    mainWidget();
    return m_screenWidget;
}

void Application::setMenuBar(QWidget *menuBar)
{
    auto *layout = qobject_cast<QVBoxLayout *>(mainWidget()->layout());
    if (layout)
        layout->setMenuBar(menuBar);
}

QList<Window *> Application::windows() const
{
    QList<Window *> result;
    for (const QPointer<Window> &window : m_windows) {
        if (window)
            result.append(window);
    }
    // Level outranks the counter: a window at level 0 with order 5 sorts before, and so lies
    // behind, one at level 1 with order 2.
    std::stable_sort(result.begin(), result.end(), [](const Window *a, const Window *b) {
        if (a->windowLevel() != b->windowLevel())
            return a->windowLevel() < b->windowLevel();
        return a->forwardOrder() < b->forwardOrder();
    });
    return result;
}

Window *Application::keyWindow() const
{
    // The newest entry is last; entries of destroyed windows have turned null and are passed over.
    for (auto it = m_keyHistory.crbegin(); it != m_keyHistory.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

View *Application::firstResponder() const
{
    return m_firstResponder;
}

Window *Application::delegateWindow() const
{
    return m_delegateWindow;
}

void Application::setDelegateWindow(Window *window)
{
    m_delegateWindow = window;
}

void Application::setStatusBarStyle(StatusBarStyle style, bool)
{
    m_statusBarStyle = style;
}

void Application::setStatusBarHidden(bool hidden, bool)
{
    if (hidden == m_statusBarHidden)
        return;
    // The notice goes out before the flag changes, so up to then statusBarFrame() still gives the
    // old frame and the new one is found only in the user info, as an empty rectangle when hiding.
    const QRectF next = hidden ? QRectF() : QRectF(0, 0, Device::screenBounds().width(), 20);
    NotificationCenter::defaultCenter()->post(statusBarFrameWillChangeNotification, this, {{QStringLiteral("frame"), next}});
    m_statusBarHidden = hidden;
}

QRectF Application::statusBarFrame() const
{
    if (m_statusBarHidden)
        return QRectF();
    return QRectF(0, 0, Device::screenBounds().width(), 20);
}

void Application::registerWindow(Window *window)
{
    // Registering a window again adds no second entry but still stamps it as the newest of its
    // level.
    if (!m_windows.contains(window))
        m_windows.append(window);
    window->setForwardOrder(++m_forwardCounter);
}

void Application::unregisterWindow(Window *window)
{
    // Has to come before the history is cleared: windowResignedKey() acts only while this window
    // is still the key one, and only then drops the hidden windows that would otherwise be next in
    // line.
    windowResignedKey(window);
    m_windows.removeAll(window);
    m_keyHistory.removeAll(window);
    if (m_delegateWindow == window)
        m_delegateWindow = nullptr;
}

void Application::windowCameForward(Window *window)
{
    // The stamp must precede the restacking, which sorts by it.
    window->setForwardOrder(++m_forwardCounter);
    restackWindows();
    showMainWidget();
}

void Application::showMainWidget()
{
    QWidget *main = mainWidget();
    if (main->isVisible())
        return;
    if (!m_firstFrameShown && !main->windowHandle()) {
        // Its native window exists from here on, so that its first exposure cannot pass unseen.
        main->winId();
        // windowHandle() is null until winId() has forced the native window into being.
        main->windowHandle()->installEventFilter(this);
    }
    main->show();
}

void Application::afterFirstFrame(QObject *context, std::function<void()> work)
{
    // The work is queued even when the first frame has been shown, so it never runs inside the
    // caller. If two calls each start a timer, the first one to fire runs both pieces and the
    // second finds an empty list.
    m_firstFrameWork.append({context, std::move(work)});
    if (m_firstFrameShown)
        QTimer::singleShot(0, this, &Application::runFirstFrameWork);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWindow *>(watched);
    // Expose events also arrive when a window stops being exposed, hence the isExposed() check.
    // The flag and the removal of the filter make this happen once.
    if (event->type() == QEvent::Expose && window && window->isExposed() && !m_firstFrameShown) {
        m_firstFrameShown = true;
        window->removeEventFilter(this);
        // The window paints this exposure once the filter returns; the work comes after it.
        QTimer::singleShot(0, this, &Application::runFirstFrameWork);
    }
    return QObject::eventFilter(watched, event);
}

void Application::runFirstFrameWork()
{
    // Emptying the list first lets a piece of work call afterFirstFrame() again without changing
    // the list being walked; what it adds gets a turn of its own.
    const auto work = std::exchange(m_firstFrameWork, {});
    for (const auto &[context, run] : work) {
        if (context)
            run();
    }
}

void Application::windowBecameKey(Window *window)
{
    // Removing before appending keeps each window in the history once, newest last: with A, B in
    // the history, A becoming key gives B, A.
    m_keyHistory.removeAll(window);
    m_keyHistory.append(window);
    m_keyHistory.removeAll(nullptr);
}

void Application::windowResignedKey(Window *window)
{
    // A window that is not key keeps its place in the history and may still take over later. When
    // the key window resigns, hidden windows at the end are dropped too: from A, B (hidden), C,
    // the resigning of C leaves A.
    if (keyWindow() != window)
        return;
    m_keyHistory.removeAll(window);
    // The window that was key before takes over, when it is still shown.
    while (!m_keyHistory.isEmpty() && (!m_keyHistory.last() || m_keyHistory.last()->isHidden()))
        m_keyHistory.removeLast();
}

void Application::restackWindows()
{
    // Raised from back to front, so the last one raised ends on top.
    for (Window *window : windows())
        window->raise();
}

void Application::setFirstResponder(View *view)
{
    // Read before the fields below are overwritten, since the hide notice depends on the responder
    // being left.
    const bool hadKeyboard = m_firstResponder && m_firstResponderUsesKeyboard;
    m_firstResponder = view;
    // Remembered as a flag so that viewDestroyed() can decide about the keyboard without asking
    // the view.
    m_firstResponderUsesKeyboard = view && view->usesKeyboard();
    if (m_firstResponderUsesKeyboard) {
        postKeyboardNotice(true);
    } else if (hadKeyboard) {
        // When a switch passes through no responder on its way to another keyboard view, the hide
        // notice is held back, so the keyboard does not drop and rise again. This works only
        // between beginResponderSwitch() and endResponderSwitch().
        const bool keyboardStays = m_switching && m_switchTarget && m_switchTarget->usesKeyboard();
        if (!keyboardStays)
            postKeyboardNotice(false);
    }
}

void Application::beginResponderSwitch(View *to)
{
    m_switching = true;
    m_switchTarget = to;
}

void Application::endResponderSwitch()
{
    m_switching = false;
    m_switchTarget = nullptr;
}

void Application::viewDestroyed(View *view)
{
    if (m_firstResponder != view)
        return;
    const bool hadKeyboard = m_firstResponderUsesKeyboard;
    m_firstResponder = nullptr;
    m_firstResponderUsesKeyboard = false;
    if (hadKeyboard)
        postKeyboardNotice(false);
}

void Application::postKeyboardNotice(bool show)
{
    QVariantMap info;
    info.insert(Keyboard::frameEndKey, show ? Keyboard::shownFrame() : Keyboard::hiddenFrame());
    info.insert(Keyboard::animationDurationKey, Keyboard::animationDuration);
    info.insert(Keyboard::animationCurveKey, Keyboard::animationCurve);
    NotificationCenter::defaultCenter()->post(show ? Keyboard::willShowNotification : Keyboard::willHideNotification,
                                              nullptr, info);
}
