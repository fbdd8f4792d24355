#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class TabBarController;
class ViewController;

// The desktop's own way into the screens that no screen of the app opens: the window's menu
// bar with the menu "学习" ("考试中心", "应用", the two hubs "发现" and "+油", whose tab items
// the three tabs of the main scene leave out, "培训班", and "看课历史", whose drawer the main
// scene does not install). It shows only while the main scene does. An
// item pushes its screen onto the stack of the tab that is showing, as a row would, unless
// that screen is already on top. F10 opens the menu, and so does Alt pressed and released
// alone (where the style's own navigation takes Alt, into the bar, where Down opens the
// menu); the arrows move and Return chooses. While an alert or a presented screen is up the
// menu and its items are disabled, as a desktop application's menu is under a dialog.
class MainMenuBar final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenuBar)

public:
    // `tabs` answers the main scene's tab container while there is one.
    explicit MainMenuBar(std::function<TabBarController *()> tabs, QObject *parent = nullptr);
    ~MainMenuBar() override;

    QMenuBar *menuBar() const;
    QAction *examCentreAction() const;
    QAction *hubAction() const;
    // The item titled `title`, or null.
    QAction *itemTitled(const QString &title) const;

    void setShown(bool shown);
    // Opens the first menu, as F10 does.
    void openMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Disables the menu and its items while `still`, closing the menu if it is open.
    void standStill(bool still);
    // Adds the item `title`, which pushes the screen `make` builds unless the top screen of the
    // showing tab passes `isIt`.
    QAction *addItem(const QString &title, std::function<bool(ViewController *)> isIt,
                     std::function<ViewController *()> make);
    void pushUnlessOnTop(const std::function<bool(ViewController *)> &isIt,
                         const std::function<ViewController *()> &make);

    std::function<TabBarController *()> m_tabs;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QMenu> m_learning;
    QPointer<QAction> m_examCentre;
    QPointer<QAction> m_hub;
    QList<QPointer<QAction>> m_items;
    QPointer<QShortcut> m_f10;
    // Alt went down with no other key or button since.
    bool m_altAlone = false;
    // An Alt released alone waits for the event loop's next turn; a key or a click before
    // then is the person's next step and keeps the menu as that step left it.
    bool m_openAfterAlt = false;
};
