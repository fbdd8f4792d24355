#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "qa/data/SearchHistoryManager.h"
#include "qa/screens/QASearchHotKeyCellDelegate.h"

#include <QPointer>
#include <QStringList>

class Button;
class QASearchController;

// The search page before a search: the hot keywords under "大家都在搜", two a row, and the
// user's own keywords under "搜索历史" with "清空". A tap on either searches. The list
// gives way to the keyboard while it is up.
class QASearchHistoryController : public ViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate,
                                  public QASearchHotKeyCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QASearchHistoryController)

public:
    enum Section { HotSection = 0, HistorySection = 1 };

    explicit QASearchHistoryController(QObject *parent = nullptr);
    ~QASearchHistoryController() override;

    TableView *historyTableView() const;
    const QStringList &hotKeywords() const { return m_hotKeywords; }
    SearchHistoryManager::Ptr searchHistoryMgr() const { return m_searchHistoryMgr; }
    Button *clearHistoryButton() const;

    // Hands the keyword to the search page.
    void searchWithKeyword(const QString &keyword);
    void startSearchWithKeyWord(const QString &keyword) override;
    void actionClearSearchHistory();
    void loadHotKeywords();

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    QASearchController *searchPage() const;
    int itemCount(int section) const;
    void followKeyboard(const QVariantMap &notice);
    void endEditing();

    QPointer<TableView> m_historyTableView;
    QStringList m_hotKeywords;
    SearchHistoryManager::Ptr m_searchHistoryMgr;
    QPointer<Button> m_clearHistoryButton;
    bool m_followingKeyboard = false;
};
