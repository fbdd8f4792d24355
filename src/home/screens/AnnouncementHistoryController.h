#pragma once

#include "platform/ui/table/TableViewController.h"

#include <QPointer>
#include <QStringList>

class AnnouncementHistoryHeaderSection;
class AnnouncementSearchController;

// The announcement search history, newest first, under a header with the clear button; it
// shows nothing at all while the history is empty. The history is the current user's,
// kept by the shared announcement manager; expired keywords are dropped whenever the page is
// reloaded. A tapped keyword is searched again.
class AnnouncementHistoryController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementHistoryController)

public:
    explicit AnnouncementHistoryController(QObject *parent = nullptr);
    ~AnnouncementHistoryController() override;
    static AnnouncementHistoryController *loadFromSB();

    // Records the keyword in the history (saved at once) and reloads.
    void addKeyword(const QString &keyword);
    // Asks "是否清空所有搜索历史"; "确定" clears the history.
    void clearHistory();
    void reloadHistory();
    QStringList historys() const { return m_historys; }
    // The header shown over the keywords; none while the history is empty.
    AnnouncementHistoryHeaderSection *header() const;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    AnnouncementSearchController *searchPage() const;

    QStringList m_historys;
    QPointer<AnnouncementHistoryHeaderSection> m_header;
};
