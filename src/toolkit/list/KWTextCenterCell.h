#pragma once

#include "toolkit/list/KWTextCell.h"

// The centred placeholder row: the title in the middle in the system font at 14 on a clear
// background.
class KWTextCenterCell : public KWTextCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWTextCenterCell)

public:
    explicit KWTextCenterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~KWTextCenterCell() override;

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
};
