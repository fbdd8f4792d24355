#pragma once

#include <QString>

#include <functional>

class QImage;
class QObject;

// The photo album of this machine: the photo library folder the pickers offer (a "Pictures"
// folder in the documents folder unless LUMORA_PICTURES names another), where saved photos go
// as PNG files.
namespace PhotoAlbum {

QString folder();
// Writes the picture as a new PNG file off the main thread; `done` runs on the main thread,
// while `context` lives, with the file's path, or an empty one when it could not be written.
void saveImage(const QImage &image, QObject *context, std::function<void(const QString &path)> done);

} // namespace PhotoAlbum
