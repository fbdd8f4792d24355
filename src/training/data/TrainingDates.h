#pragma once

#include "core/model/ValueTransformer.h"

#include <QString>

// The training service writes its dates in two patterns: class rows, attendance slots and the
// sign-in record to the minute, the class detail to the second. A text in another pattern
// reads as no date.
namespace TrainingDates {

inline const QString minutePattern = QStringLiteral("yyyy-MM-dd HH:mm");
inline const QString secondPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Text to a local date and back with one pattern.
ValueTransformer transformer(const QString &pattern);

} // namespace TrainingDates
