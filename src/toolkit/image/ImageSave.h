#pragma once

class Image;
class QString;

namespace ImageSave {

// Writes the picture as PNG, always atomically (the flag is kept for callers); whether it
// was written. A picture without PNG data writes nothing.
bool writeToFile(const Image &image, const QString &path, bool atomically);

} // namespace ImageSave
