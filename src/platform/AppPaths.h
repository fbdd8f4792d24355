#pragma once

#include <QString>

// The two folders the app knows: the documents folder, where everything it writes goes, and
// the read-only application bundle.
namespace AppPaths {

// LUMORA_HOME when set, else the platform's application data folder. Made if missing.
QString documentsDir();
// A path inside the documents folder.
QString documentsFile(const QString &relativePath);

// Makes the folder and any missing folders above it readable by the owner only (what the
// app keeps may hold user names, tickets and server answers). True when the folder exists.
bool makeOwnerOnlyFolder(const QString &path);

// LUMORA_BUNDLE when set, else the folder "bundle" beside the executable.
QString bundleDir();
// A path inside the bundle.
QString bundleFile(const QString &relativePath);

} // namespace AppPaths
