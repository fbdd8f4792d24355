#pragma once

#include <QString>

// The operating system's version, for features that need a newer one. Versions compare
// number by number ("10.3" is newer than "7.0"); the desktop host counts as new enough
// unless a version is set (tests set one).
namespace SystemVersion {

// Negative, 0 or positive as `a` is older than, equal to or newer than `b`; a missing
// number counts as 0 ("7" equals "7.0"), a part that is not a number as 0.
int compareVersions(const QString &a, const QString &b);
// Whether the system is at least `version`.
bool isAtLeast(const QString &version);
void setSystemVersion(const QString &version);
QString systemVersion();

} // namespace SystemVersion
