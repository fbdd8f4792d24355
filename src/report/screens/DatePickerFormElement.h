#pragma once

#include "platform/ui/table/KWDatePickerFormElement.h"

// The forms' date-and-time row, shown in a DatePickerFormElementCell.
class DatePickerFormElement : public KWDatePickerFormElement
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePickerFormElement)

public:
    DatePickerFormElement(int elementID, const QString &labelText, const QDateTime &date, DatePickerMode mode);
    ~DatePickerFormElement() override;
};
