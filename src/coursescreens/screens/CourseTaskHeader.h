/*
 * Declares a table row with fixed content that takes nothing from its row object, so its height
 * and update ignore their arguments.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

// A fixed header row above the one-line task rows.
class CourseTaskHeader : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskHeader)

public:
    explicit CourseTaskHeader(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseTaskHeader() override;

    // Must match the frame height of 40 set in the constructor.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return 40; }
    bool shouldUpdateCellWithObject(KWCellObject *) override { return true; }
};
