#pragma once

#include "core/model/ModelClass.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QVariant>

// A list of the user's courses, 20 rows a page, each row a course's name; pulling down
// reloads the first page and the footer loads the next. Type 0 is the courses to learn
// (statuses 0 and 1), titled "待学课程".
class CourseListController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseListController)

public:
    enum ListType { ShouldLearn = 0 };

    explicit CourseListController(int listType = ShouldLearn, QObject *parent = nullptr);
    ~CourseListController() override;

    int listType() const { return m_listType; }

    void easy_loadData() override;
    void easy_loadMoreData() override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;

private:
    // Shows a page: the first replaces the rows, a later one adds to them.
    void showPage(const ModelList &courses, bool first);
    void endLoading();

    int m_listType = ShouldLearn;
    // The row id the next page starts after; it moves only when a page arrives.
    QVariant m_lastItemId;
    bool m_loadingMore = false;
};
