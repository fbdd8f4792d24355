/*
 * Reports a table with no sections and no rows, so a table that follows these counts has no row to
 * ask cellForRow() about.
 */
#include "coursescreens/screens/CourseTrainingController.h"

CourseTrainingController::CourseTrainingController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
}

CourseTrainingController::~CourseTrainingController() = default;

int CourseTrainingController::numberOfSections(TableView *)
{
    return 0;
}

int CourseTrainingController::numberOfRows(TableView *, int)
{
    return 0;
}

TableViewCell *CourseTrainingController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    return tableView->dequeueReusableCell(QStringLiteral("Cell"), indexPath);
}
