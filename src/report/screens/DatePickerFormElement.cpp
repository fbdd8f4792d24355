/*
 * Passes its arguments on to the base element and fixes the cell class, so this row is built with
 * DatePickerFormElementCell.
 */
#include "report/screens/DatePickerFormElement.h"

#include "report/screens/DatePickerFormElementCell.h"

DatePickerFormElement::DatePickerFormElement(int elementID, const QString &labelText, const QDateTime &date,
                                             DatePickerMode mode)
    : KWDatePickerFormElement(KWCellClass::of<DatePickerFormElementCell>(), elementID, labelText, date, mode)
{
}

DatePickerFormElement::~DatePickerFormElement() = default;
