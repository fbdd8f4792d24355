#pragma once

#include "platform/ui/table/KWDatePickerFormElementCell.h"

// The date row of the forms: no selection highlight, and a disclosure indicator.
class DatePickerFormElementCell : public KWDatePickerFormElementCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePickerFormElementCell)

public:
    explicit DatePickerFormElementCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~DatePickerFormElementCell() override;
};
