#pragma once

#include <QFileDevice>
#include <QString>

// The two folders the app knows: the documents folder, where everything it writes goes, and
// the read-only application bundle.
namespace AppPaths {

// LUMORA_HOME when set, else the platform's application data folder. Made if missing.
QString documentsDir();
// The same folder's path alone, not made: for a look at what may be kept there, which asks
// the disk nothing.
QString documentsPath();
// A path inside the documents folder.
QString documentsFile(const QString &relativePath);

// Makes the folder and any missing folders above it readable by the owner only (what the
// app keeps may hold user names, tickets and server answers). True when the folder exists.
bool makeOwnerOnlyFolder(const QString &path);

// From here on, every file and folder the process makes without naming a mode is the owner's
// alone (the process's file-creation mask): the caches Qt and the web engine write for us,
// and writers yet to come, not only those that set a mode. Called first thing in main(),
// before any thread starts.
void makeNewFilesOwnerOnly();
// The modes new files and folders had before makeNewFilesOwnerOnly(): what the user's own
// places outside the app's keeping (the photo library) are given.
QFileDevice::Permissions usualFilePermissions();
QFileDevice::Permissions usualFolderPermissions();
// Makes the folder and any missing folders above it with the usual modes. True when it exists.
bool makeUsualFolder(const QString &path);
// Whether a file can be made in the folder (which must exist): a read-only or unreachable
// folder answers false.
bool isWritableFolder(const QString &path);

// LUMORA_BUNDLE when set, else the folder "bundle" beside the executable.
QString bundleDir();
// A path inside the bundle.
QString bundleFile(const QString &relativePath);

} // namespace AppPaths
