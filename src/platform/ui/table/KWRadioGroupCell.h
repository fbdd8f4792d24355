#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

// The row of a radio group: its title at the left, the chosen option's text at the right,
// and a disclosure indicator.
class KWRadioGroupCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWRadioGroupCell)

public:
    explicit KWRadioGroupCell(CellStyle style = CellStyle::Value1, const QString &reuseIdentifier = QString());
    ~KWRadioGroupCell() override;

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
};
