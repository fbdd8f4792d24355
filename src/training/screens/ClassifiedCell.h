/*
 * Declares a row of fixed height whose content is settled at construction, so a reused cell needs
 * no refilling.
 */
#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class IndexPath;
class TableView;

// The fixed "课程分类" row; it shows the same for every row object.
class ClassifiedCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassifiedCell)

public:
    static constexpr double rowHeight = 53;

    explicit ClassifiedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ClassifiedCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    // There is nothing to copy from the object, so it is not looked at and may be null.
    bool shouldUpdateCellWithObject(KWCellObject *) override { return true; }
};
