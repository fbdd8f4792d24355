/*
 * Declares a table controller that supplies its own sections, rows and header, and carries a
 * course type for its users. The view hooks drive the two private steps, loading and selecting.
 */
#pragma once

#include "course/data/records/CourseTypeModel.h"
#include "platform/ui/table/TableViewController.h"

// The course drawer's menu of course types, on a dark ground: one empty section for now.
class CourseMenuController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseMenuController)

public:
    explicit CourseMenuController(QObject *parent = nullptr);
    ~CourseMenuController() override;

    CourseTypeModel::Ptr courseType() const { return m_courseType; }
    // Only stores the type; it neither reloads the table nor changes the selection.
    void setCourseType(const CourseTypeModel::Ptr &type) { m_courseType = type; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Called from viewDidLoad, so once per loaded view, whereas defaultSelection follows every
    // viewWillAppear.
    void loadData();
    void defaultSelection();

    CourseTypeModel::Ptr m_courseType;
};
