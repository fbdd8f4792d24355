#pragma once

#include <QString>

// Facts of the installed build, read from the bundle's Info.plist.
namespace AppInfo {

// CFBundleShortVersionString, e.g. "2.4.0".
QString shortVersion();
// CFBundleVersion.
QString bundleVersion();
// CFBundleDisplayName: the name the user knows the app by.
QString displayName();

} // namespace AppInfo
