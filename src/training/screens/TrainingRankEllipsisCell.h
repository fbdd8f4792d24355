#pragma once

#include "platform/ui/table/TableViewCell.h"

// The gap in a grade ranking before and after the user's own row when the list leaves the
// user out.
class TrainingRankEllipsisCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingRankEllipsisCell)

public:
    static constexpr double rowHeight = 30;

    explicit TrainingRankEllipsisCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingRankEllipsisCell() override;
};
