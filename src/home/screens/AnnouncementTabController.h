#pragma once

#include "toolkit/container/KvTabBarController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

class AnnouncementController;
class TodoController;

// "消息公告": the enterprise announcements "企业公告" and the system messages "系统消息"
// under a top tab bar. The search button stands over the announcements only.
class AnnouncementTabController : public KvTabBarController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementTabController)

public:
    enum Tab : qint64 { AnnouncementTab = 0, TodoTab = 1 };

    explicit AnnouncementTabController(QObject *parent = nullptr);
    ~AnnouncementTabController() override;
    static AnnouncementTabController *loadFromSB();

    AnnouncementController *announcemetnVC() const { return m_announcemetnVC; }
    TodoController *todoVC() const { return m_todoVC; }
    // Selects the tab the container shows when it appears (or at once, when it shows).
    void openOnTab(qint64 index);

    void search();

protected:
    void viewDidLoad() override;
    void didSelectAtIndex(qint64 index) override;

private:
    AnnouncementController *m_announcemetnVC = nullptr;
    TodoController *m_todoVC = nullptr;
};
