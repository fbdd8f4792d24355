#pragma once

#include "platform/ui/table/TableViewController.h"

// An empty table screen kept for the course pages: no sections, no rows.
class CourseTrainingController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTrainingController)

public:
    explicit CourseTrainingController(QObject *parent = nullptr);
    ~CourseTrainingController() override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
};
