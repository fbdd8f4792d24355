/*
 * Turns a picture into PNG bytes in memory and only then opens the target, so a picture that fails
 * to encode leaves an existing file as it was.
 */
#include "toolkit/image/ImageSave.h"

#include "platform/ui/Image.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace ImageSave {

bool writeToFile(const Image &image, const QString &path, bool)
{
    if (image.isNull())
        return false;
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image.toImage()) || data.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        // QSaveFile writes to a temporary file; cancelling drops it, so a short write never
        // replaces the target.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ImageSave
