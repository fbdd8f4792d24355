#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"
#include "training/data/CourseRecordListManager.h"

#include <memory>

// The base of the open-course lists: plain rows of courses, twenty a page from a shared
// list manager, pulled down for the first page and up for the next, each row opening the
// course's detail. A list screen names its manager, how it asks for the two pages and the
// rows it makes of a page. It needs a navigation stack around it.
class CourseRecordController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseRecordController)

public:
    using Rows = CourseRecordListManager::Rows;
    using PageSuccess = CourseRecordListManager::PageSuccess;
    using Error = CourseRecordListManager::Error;

    explicit CourseRecordController(QObject *parent = nullptr);
    ~CourseRecordController() override;

    virtual std::shared_ptr<CourseRecordListManager> courseMgr() const = 0;

    void easy_loadData() override;
    void easy_loadMoreData() override;

protected:
    void viewDidLoad() override;
    void setupUI();
    virtual void fetchFirstPage(PageSuccess onSucc, Error onError) = 0;
    virtual void fetchNextPage(PageSuccess onSucc, Error onError) = 0;
    virtual QList<KWCellObjectPtr> embedToCourseRecordCellObj(const Rows &rows) = 0;
    // One row object of the list's kind per record of the page, in order.
    template<class CellObj, class Record>
    static QList<KWCellObjectPtr> cellObjectsOf(const Rows &rows)
    {
        QList<KWCellObjectPtr> objects;
        for (const auto &row : rows)
            if (auto record = std::dynamic_pointer_cast<Record>(row))
                objects.append(CellObj::objectWithCourseRecord(record));
        return objects;
    }
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    bool m_loadingMore = false;
};
