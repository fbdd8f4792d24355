#pragma once

#include <QString>

class QUrl;

// Where single files fetched from remote addresses are kept: the folder "DowloadRes" of the
// documents folder, each file named by the lower-case hexadecimal MD5 of the address's text,
// "_" and the address's last path component. Whoever fetches such a file stores it under
// filePathForUrl; whoever needs it later asks existingFilePathForUrl. The course side's
// remote file cache names its files through the same functions.
namespace RemoteFileCachePath {

// The folder's path; made when missing.
QString folder();
// The digest of the address, "_", and `name` (the address's last path component when
// `name` is null). Empty when the address is empty or the name could reach outside the
// folder (a separator, "." or "..").
QString fileNameForUrl(const QUrl &url, const QString &name = QString());
// Empty when the address gives no safe file name.
QString filePathForUrl(const QUrl &url, const QString &name = QString());
// Empty when no file is kept for the address.
QString existingFilePathForUrl(const QUrl &url);

} // namespace RemoteFileCachePath
