#include "app/MainMenuBar.h"

#include "downloads/screens/AppController.h"
#include "exam/screens/ExamTabController.h"
#include "mine/screens/DiscoveryController.h"
#include "mine/screens/RefuelingController.h"
#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Application.h"
#include "platform/ui/WidgetOf.h"
#include "training/screens/MyTrainingViewController.h"
#include "training/screens/OpenCourseHistoryController.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

template<typename Screen>
bool isA(ViewController *screen)
{
    return qobject_cast<Screen *>(screen) != nullptr;
}

} // namespace

MainMenuBar::MainMenuBar(std::function<TabBarController *()> tabs, QObject *parent)
    : QObject(parent)
    , m_tabs(std::move(tabs))
{
    QWidget *main = Application::shared()->mainWidget();
    m_menuBar = new QMenuBar(main);
    // Inside the window on every desktop: a bar moved to a desktop-wide panel would leave
    // the keyboard and the screen reader nothing to find in the window.
    m_menuBar->setNativeMenuBar(false);
    m_learning = m_menuBar->addMenu(QStringLiteral("学习"));
    m_examCentre = addItem(QStringLiteral("考试中心"), isA<ExamTabController>, [] { return new ExamTabController; });
    m_hub = addItem(QStringLiteral("应用"), isA<AppController>, [] { return new AppController; });
    addItem(QStringLiteral("发现"), isA<DiscoveryController>, [] { return DiscoveryController::loadFromSB(); });
    addItem(QStringLiteral("+油"), isA<RefuelingController>, [] { return RefuelingController::loadFromSB(); });
    addItem(QStringLiteral("培训班"), isA<MyTrainingViewController>, [] { return MyTrainingViewController::loadFromSB(); });
    addItem(QStringLiteral("看课历史"), isA<OpenCourseHistoryController>, [] { return new OpenCourseHistoryController; });
    m_menuBar->hide();
    Application::shared()->setMenuBar(m_menuBar);
    // An item chosen without the menu's own keys or pointer (a screen reader's press) leaves
    // the menu open over the screen it brought: it closes as after a click.
    connect(m_learning, &QMenu::triggered, m_learning, &QMenu::hide);

    // F10 opens the menu as on other desktops. On the window, which outlives this object:
    // taken away with the bar.
    m_f10 = new QShortcut(QKeySequence(Qt::Key_F10), main);
    m_f10->setContext(Qt::WindowShortcut);
    connect(m_f10, &QShortcut::activated, this, &MainMenuBar::openMenu);
    qApp->installEventFilter(this);

    // Under an alert or a presented screen the menu would act on the screens beneath it.
    connect(ModalScreens::shared(), &ModalScreens::modalUpChanged, this, &MainMenuBar::standStill);
    standStill(ModalScreens::isModalUp());
}

MainMenuBar::~MainMenuBar()
{
    delete m_f10.data();
    if (m_menuBar) {
        Application::shared()->setMenuBar(nullptr);
        delete m_menuBar.data();
    }
}

QMenuBar *MainMenuBar::menuBar() const
{
    return m_menuBar;
}

QAction *MainMenuBar::examCentreAction() const
{
    return m_examCentre;
}

QAction *MainMenuBar::hubAction() const
{
    return m_hub;
}

QAction *MainMenuBar::itemTitled(const QString &title) const
{
    for (const QPointer<QAction> &item : m_items) {
        if (item && item->text() == title)
            return item;
    }
    return nullptr;
}

QAction *MainMenuBar::addItem(const QString &title, std::function<bool(ViewController *)> isIt,
                              std::function<ViewController *()> make)
{
    QAction *item = m_learning->addAction(title);
    m_items.append(item);
    connect(item, &QAction::triggered, this, [this, isIt = std::move(isIt), make = std::move(make)] {
        pushUnlessOnTop(isIt, make);
    });
    return item;
}

void MainMenuBar::setShown(bool shown)
{
    if (!m_menuBar || m_menuBar->isVisibleTo(m_menuBar->parentWidget()) == shown)
        return;
    if (!shown && m_learning)
        m_learning->hide();
    m_menuBar->setVisible(shown);
}

void MainMenuBar::openMenu()
{
    if (!m_menuBar || m_menuBar->isHidden() || !m_learning || ModalScreens::isModalUp())
        return;
    m_menuBar->setActiveAction(m_learning->menuAction());
}

bool MainMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)
        m_openAfterAlt = false;
    if (type == QEvent::MouseButtonPress) {
        m_altAlone = false;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    QWidget *widget = widgetOf(watched);
    if (!widget || !m_menuBar || widget->window() != m_menuBar->window())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return false;
    // A key the focused widget ignores comes by again for each parent: the same key each time.
    if (type == QEvent::KeyPress) {
        m_altAlone = key->key() == Qt::Key_Alt;
        return false;
    }
    if (key->key() != Qt::Key_Alt || !m_altAlone)
        return false;
    m_altAlone = false;
    // Alt pressed and released alone moves into the bar. The style's own keyboard navigation
    // may do it, leaving the menu's title marked; where it did not, the menu opens. Looked at
    // once the release has gone everywhere.
    m_openAfterAlt = true;
    QTimer::singleShot(0, this, [this] {
        if (!std::exchange(m_openAfterAlt, false))
            return;
        if (m_menuBar && !m_menuBar->activeAction() && !QApplication::activePopupWidget())
            openMenu();
    });
    return false;
}

void MainMenuBar::pushUnlessOnTop(const std::function<bool(ViewController *)> &isIt,
                                  const std::function<ViewController *()> &make)
{
    if (ModalScreens::isModalUp())
        return;
    TabBarController *tabs = m_tabs ? m_tabs() : nullptr;
    auto *stack = tabs ? qobject_cast<NavigationController *>(tabs->selectedViewController()) : nullptr;
    if (!stack || isIt(stack->topViewController()))
        return;
    ViewController *screen = make();
    screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen, true);
}

void MainMenuBar::standStill(bool still)
{
    if (still && m_menuBar) {
        if (m_learning)
            m_learning->hide();
        m_menuBar->setActiveAction(nullptr);
    }
    // Disabled rather than hidden: the menu stays where it was, and a screen reader reads it
    // as not available now.
    if (m_learning)
        m_learning->menuAction()->setEnabled(!still);
    for (const QPointer<QAction> &item : m_items) {
        if (item)
            item->setEnabled(!still);
    }
}
