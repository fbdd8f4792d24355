#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <memory>

class Button;
class OpenCourseNewModel;
class OpenCourseSearchHistoryManager;
class OpenCourseSearchManager;
class TableView;
class TextField;
class View;

// "课程搜索" of the open courses: a search field over a list. Before a search, and again when
// the field is cleared, the list holds the user's recent keywords, newest first; a search
// shows the matching courses twenty at a time, each leading to its detail. Every search is
// recorded in the history before it is sent.
class OpenCourseSearchController final : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseSearchController)

public:
    explicit OpenCourseSearchController(QObject *parent = nullptr);
    ~OpenCourseSearchController() override;

    static OpenCourseSearchController *loadFromSB() { return new OpenCourseSearchController; }

    void searchCourse();
    void loadMoreReslut();
    void researchHistory(const QString &keyword);
    void openCourseDetail(const std::shared_ptr<OpenCourseNewModel> &course);
    void actionClearAllHistory();
    void showSearchHistory();
    void clearSearchHistory();
    void showNoResultView(bool show);
    bool isShowHistory() const { return m_isShowHistory; }
    void setIsShowHistory(bool show);
    void hideTextFieldKeyboard();

    TableView *tableView() const { return m_tableView; }
    TextField *searchTextFiel() const { return m_searchTextFiel; }
    Button *searchBtn() const { return m_searchBtn; }
    View *noResultView() const { return m_noResultView; }
    OpenCourseSearchManager *searchMgr() const { return m_searchMgr; }
    std::shared_ptr<OpenCourseSearchHistoryManager> searchHitoryMgr() const { return m_searchHitoryMgr; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void firstPageArrived();
    void firstPageFailed(const QString &message);
    bool hasHistory() const;

    TableView *m_tableView = nullptr;
    TextField *m_searchTextFiel = nullptr;
    Button *m_searchBtn = nullptr;
    View *m_noResultView = nullptr;
    OpenCourseSearchManager *m_searchMgr = nullptr;
    std::shared_ptr<OpenCourseSearchHistoryManager> m_searchHitoryMgr;
    bool m_isShowHistory = true;
    // A first page is on its way, with its loading box shown.
    bool m_searching = false;
};
