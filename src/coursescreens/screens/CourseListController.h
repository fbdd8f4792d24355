#pragma once

#include "course/data/records/CourseTypeModel.h"
#include "platform/ui/table/IndexPath.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QVariant>

#include <optional>

// The courses assigned to the user that are still open (statuses 0 and 1), in the service's
// order: pull down to refresh, pull up for the next page (after the last row's item id), tap
// to open the course detail. A course passed meanwhile refreshes the list once at its next
// appearance; coming back from a detail otherwise only redraws the rows.
class CourseListController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseListController)

public:
    // 0: the courses in progress; 3: "全部", which pages but has no refresh of its own.
    enum ListType : qint64 { ShouldLearn = 0, All = 3 };

    explicit CourseListController(qint64 listType = ShouldLearn, QObject *parent = nullptr);
    ~CourseListController() override;

    static CourseListController *loadFromSB() { return new CourseListController; }

    qint64 courseListType() const { return m_courseListType; }
    void setCourseListType(qint64 type);
    CourseTypeModel::Ptr courseType() const { return m_courseType; }
    // A different type reloads from the first page; the same one again does nothing.
    void setCourseType(const CourseTypeModel::Ptr &type);
    QString emptyImage() const { return m_emptyImage; }
    QVariant lastItemId() const { return m_lastItemId; }
    QVariantList courseStatuses() const { return m_courseStatuses; }
    bool needToRefresh() const { return m_needToRefresh; }
    std::optional<IndexPath> indexPathToRefresh() const { return m_indexPathToRefresh; }

    void easy_loadData() override;
    void easy_loadMoreData() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // The filter's code as sent, or a null text.
    QString courseTypeCode() const;
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void showEmptyHint();
    void handleCoursePassed();

    qint64 m_courseListType = ShouldLearn;
    CourseTypeModel::Ptr m_courseType;
    QVariantList m_courseStatuses;
    // The item id the next page starts after; it moves only when a page arrives.
    QVariant m_lastItemId;
    bool m_needToRefresh = false;
    QString m_emptyImage;
    std::optional<IndexPath> m_indexPathToRefresh;
};
