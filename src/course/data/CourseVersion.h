#pragma once

#include <QString>

// Package versions as the download operations compare them.
namespace CourseVersion {

// Dotted numbers: split at ".", the shorter padded with 0, compared part by part from the
// left. Negative, zero or positive as `a` is older, the same or newer.
int compare(const QString &a, const QString &b);
// The integer a version text starts with (0 when none): "12.3" → 12.
qint64 integerValue(const QString &version);

} // namespace CourseVersion
