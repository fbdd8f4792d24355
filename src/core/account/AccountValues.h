#pragma once

#include "core/model/ValueTransformer.h"

#include <QVariant>

// Readings of account answers that several records share.
namespace AccountValues {

// An id as a 64-bit number: a JSON number or a numeric text; anything else is no id.
QVariant idNumber(const QVariant &value);
// The transformer of id properties held as a QVariant, so a missing or unusable id stays
// absent instead of reading as 0.
ValueTransformer idTransformer();

} // namespace AccountValues
