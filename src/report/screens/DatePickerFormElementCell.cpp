/*
 * Adjusts the base date cell once, at construction, so a reused cell keeps both settings.
 */
#include "report/screens/DatePickerFormElementCell.h"

DatePickerFormElementCell::DatePickerFormElementCell(CellStyle style, const QString &reuseIdentifier)
    : KWDatePickerFormElementCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

DatePickerFormElementCell::~DatePickerFormElementCell() = default;
