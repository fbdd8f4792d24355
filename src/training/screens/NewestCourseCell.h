/*
 * Declares a table row of fixed height whose text is set from a row object through
 * shouldUpdateCellWithObject.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class IndexPath;
class Label;
class TableView;
class View;

// The row that names the course newest on the shelf, as "《 name 》"; empty for no name.
class NewestCourseCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewestCourseCell)

public:
    static constexpr double rowHeight = 53;

    explicit NewestCourseCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~NewestCourseCell() override;

    // Ignores its arguments, so the height is known without a cell or a loaded name.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblCourseName() const { return m_lblCourseName; }
    View *vBackground() const { return m_vBackground; }

private:
    // Both pointers are set in the constructor and never change afterwards.
    Label *m_lblCourseName = nullptr;
    View *m_vBackground = nullptr;
};
