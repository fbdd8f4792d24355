/*
 * A table row of fixed height whose content is set at construction, so filling it from a row
 * object has nothing to do.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class ImageView;
class IndexPath;
class Label;
class TableView;

// Says that there are no recommended courses to show.
class CourseNoDataCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseNoDataCell)

public:
    // The builder in the constructor and the height reported to the table both use this value,
    // which keeps them equal.
    static constexpr double rowHeight = 113;

    explicit CourseNoDataCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseNoDataCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *) override { return true; }

    Label *lblMessage() const { return m_lblMessage; }

private:
    Label *m_lblMessage = nullptr;
};
