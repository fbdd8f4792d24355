#pragma once

#include "home/screens/HomeMessageListController.h"

#include <memory>

class AnnouncementManager;

// "企业公告": the enterprise announcements, newest first, with pull-to-refresh and paging
// by a manager of its own. A row shows "new" until it is opened; opening marks it read on
// this page only (the announcement page reports the reading). Failures show nothing.
class AnnouncementController : public HomeMessageListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementController)

public:
    explicit AnnouncementController(QObject *parent = nullptr);
    ~AnnouncementController() override;
    static AnnouncementController *loadFromSB();

    std::shared_ptr<AnnouncementManager> announcementManager() const { return m_announcementManager; }

    void loadData() override;
    void loadMoreData() override;

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void showFooterAndHint();

    std::shared_ptr<AnnouncementManager> m_announcementManager;
    bool m_loadingMore = false;
};
