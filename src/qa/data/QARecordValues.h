#pragma once

#include "core/model/ValueTransformer.h"

#include <QList>

// Conversions the records of a user's Q&A space share.
namespace QARecordValues {

// "yyyy-MM-dd HH:mm:ss" in the device's time zone, both ways. Any other text, a date
// without its time of day included, reads as no date.
ValueTransformer dateTransformer();
// A kind sent as a JSON number: one of `kinds` reads as itself, anything else (another
// number, a text, nothing) as 0.
ValueTransformer kindTransformer(const QList<quint64> &kinds);

} // namespace QARecordValues
