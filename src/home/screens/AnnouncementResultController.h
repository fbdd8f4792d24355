#pragma once

#include "home/screens/HomeMessageListController.h"

#include <memory>

class AnnouncementManager;

// The announcements found by a keyword, paged by a manager of its own, each with the
// keyword coloured in its title. A new keyword starts again at its first page, and answers
// for a keyword no longer searched are dropped, so the rows never mix keywords. Failures
// show their message at once; the rows stay.
class AnnouncementResultController : public HomeMessageListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementResultController)

public:
    explicit AnnouncementResultController(QObject *parent = nullptr);
    ~AnnouncementResultController() override;
    static AnnouncementResultController *loadFromSB();

    QString keyword() const { return m_keyword; }
    std::shared_ptr<AnnouncementManager> announcementManager() const { return m_announcementManager; }

    void search(const QString &keyword);
    void loadData() override;
    void loadMoreData() override;

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void setupCorvelModel() override;

private:
    void showFooterAndHint();

    QString m_keyword;
    std::shared_ptr<AnnouncementManager> m_announcementManager;
    bool m_loadingMore = false;
};
