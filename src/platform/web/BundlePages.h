#pragma once

class QString;
class QUrl;

// Where the bundle's own pages live: the only documents trusted with the script bridge. A page
// of this folder is a file the app shipped; anything else a web view may come to show (a
// remote page, a file elsewhere on disk, bytes given to the view) is not.
namespace BundlePages {

// The bundle's folder of pages and their scripts, styles and pictures.
QString clientFolder();
// Whether the address is a file inside that folder, once "." and ".." are resolved.
bool contains(const QUrl &url);
// Whether the local path lies inside `folder` (itself excluded), once "." and ".." are resolved.
bool isInside(const QString &path, const QString &folder);

} // namespace BundlePages
