#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class Button;
class CourseManager;
class CourseModel;
class CourseSearchResultCell;
class Label;
class TableView;
class TextField;
class View;

// "课程搜索": a search field over a table. Before a search the table shows up to five hot
// words picked at random and the user's history; a search shows the courses found, with the
// keyword marked and download buttons, and loads further pages at the end of the list.
class CourseSearchController final : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchController)

public:
    static constexpr qint64 pageCount = 20;
    static constexpr int hotWordsShown = 5;

    explicit CourseSearchController(QObject *parent = nullptr);
    ~CourseSearchController() override;

    static CourseSearchController *loadFromSB() { return new CourseSearchController; }

    void loadHotCourse();
    void showHotCourseAndHistory();
    void searchCourse();
    void loadMoreReslut();
    void enableTableViewLoadMore(bool enable);
    void researchHistory(const QString &word);
    void openCourseDetail(const std::shared_ptr<CourseModel> &course);
    void clearSearchHistory();
    void showRandomHotCourse();
    // At most five of the words in random order; with ten or more, none of those on screen.
    QStringList getRandomHotCourseArr(const QStringList &words) const;
    void showCorverView(bool show);
    void showNoResultView(bool show);
    void hideTextFieldKeyboard();
    // Curves the top (or bottom) two corners of a row's background by 2 points, or none.
    static void setCellBgCorner(bool corners, bool isTop, View *view);
    std::shared_ptr<CourseManager> courseMgr() const;

    // What the screen holds, for those who drive it.
    TableView *tableView() const { return m_tableView; }
    TextField *searchTextFiel() const { return m_searchTextFiel; }
    Button *searchBtn() const { return m_searchBtn; }
    Button *clearBtn() const { return m_clearBtn; }
    View *coverView() const { return m_coverView; }
    View *noResultView() const { return m_noResultView; }
    QString keyWordForLoadMore() const { return m_keyWordForLoadMore; }
    const QStringList &allhotCourseArr() const { return m_allhotCourseArr; }
    const QStringList &hotCourseArr() const { return m_hotCourseArr; }
    const QStringList &searchHistoryArr() const { return m_searchHistoryArr; }
    const QList<std::shared_ptr<CourseModel>> &resultCourseArr() const { return m_resultCourseArr; }
    bool isResultMode() const { return !m_resultCourseArr.isEmpty(); }
    bool hasLoadMoreFooter() const;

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
    void viewDidAppear(bool animated) override;

private:
    enum class Section { Results, Hot, History };
    QList<Section> sections() const;
    TableViewCell *getCourseSearchResultCell(const IndexPath &indexPath);
    TableViewCell *getCourseSearchHotCell(const IndexPath &indexPath);
    TableViewCell *getCoureseHistoryCell(const IndexPath &indexPath);
    void wireResultRow(CourseSearchResultCell *cell);
    // Back to the hot words and history, as when the field is emptied.
    void returnToStartMode();
    void firstPageArrived(quint64 generation, const QList<std::shared_ptr<CourseModel>> &courses);

    TableView *m_tableView = nullptr;
    TextField *m_searchTextFiel = nullptr;
    Button *m_searchBtn = nullptr;
    Button *m_clearBtn = nullptr;
    View *m_coverView = nullptr;
    View *m_noResultView = nullptr;

    QString m_keyWordForLoadMore;
    QStringList m_allhotCourseArr;
    QStringList m_hotCourseArr;
    QStringList m_searchHistoryArr;
    QList<std::shared_ptr<CourseModel>> m_resultCourseArr;
    bool m_loadedHotCourse = false;
    bool m_loadingHotCourse = false;
    bool m_searchedCourse = false;
    bool m_searchingCourse = false;
    // A new first-page search drops the answers of the requests before it.
    quint64 m_generation = 0;
};
