#pragma once

#include "core/model/ValueTransformer.h"

#include <QString>

// Value conversions the report records share.
namespace ReportValues {

// A date written in `format` on the wire, read and written in the device's time zone.
ValueTransformer dateTransformer(const QString &format);

// A number as the server's reports write it: whole numbers without a fraction, others with
// the digits they carry.
QString plainNumberText(double value);

} // namespace ReportValues
