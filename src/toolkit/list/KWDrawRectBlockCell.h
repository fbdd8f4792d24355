#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class KWDrawRectBlockView;

// The cell of a block-drawn row: always in the default style, its whole content drawn by
// the block view.
class KWDrawRectBlockCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWDrawRectBlockCell)

public:
    explicit KWDrawRectBlockCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~KWDrawRectBlockCell() override;

    KWDrawRectBlockView *blockView() const { return m_blockView; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    // What the object's block answers for the table's bounds, with no cell.
    static double heightForObject(KWCellObject *object, const IndexPath &indexPath, TableView *tableView);

private:
    KWDrawRectBlockView *m_blockView = nullptr;
};
