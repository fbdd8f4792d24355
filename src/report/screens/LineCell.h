#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

// The cell of a separator row: one light grey line, one point high.
class LineCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineCell)

public:
    explicit LineCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LineCell() override;

    View *line() const { return m_line; }

    static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

private:
    View *m_line = nullptr;
};
