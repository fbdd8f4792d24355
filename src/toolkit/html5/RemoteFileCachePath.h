#pragma once

#include <QString>

class QUrl;

// Where single files fetched from remote addresses are kept: the folder "DowloadRes" of the
// documents folder, each file named by the lower-case hexadecimal MD5 of the address's text,
// "_" and the address's last path component. Whoever fetches such a file stores it under
// filePathForUrl; whoever needs it later asks existingFilePathForUrl.
namespace RemoteFileCachePath {

// Made when missing.
QString folder();
// Empty when the address gives no safe file name.
QString filePathForUrl(const QUrl &url);
// Empty when no file is kept for the address.
QString existingFilePathForUrl(const QUrl &url);

} // namespace RemoteFileCachePath
