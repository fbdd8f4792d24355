#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

// The cell of a text row: the title, the subtitle of a subtitle row, the picture. It shows
// no selection.
class KWTextCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWTextCell)

public:
    explicit KWTextCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~KWTextCell() override;

    void prepareForReuse() override;
    // Any object is taken; one of another kind leaves the cell as it is.
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
};
