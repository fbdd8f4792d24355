/*
 * Declares a table cell of fixed height with a single label, filled through
 * shouldUpdateCellWithObject.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Label;

// "撰写评价", or why an evaluation cannot be written yet.
class CourseAddEvaluationCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAddEvaluationCell)

public:
    explicit CourseAddEvaluationCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseAddEvaluationCell() override;

    // Ignores the row object; the 44 matches the frame height set in the constructor.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return 44; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblCourseAddEvaluationTitle() const { return m_lblCourseAddEvaluationTitle; }

private:
    // Set in the constructor, so shouldUpdateCellWithObject uses it without a null check.
    Label *m_lblCourseAddEvaluationTitle = nullptr;
};
