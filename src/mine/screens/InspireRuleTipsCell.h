#pragma once

#include "platform/ui/table/TableViewCell.h"

// The last row of the rules page ("TipsCell"): a fixed note on how the rewards are given.
class InspireRuleTipsCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InspireRuleTipsCell)

public:
    static constexpr double rowHeight = 44;

    explicit InspireRuleTipsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~InspireRuleTipsCell() override;

    static QString tips();
};
