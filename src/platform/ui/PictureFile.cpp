#include "platform/ui/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>

namespace {

// Whether a JPEG's data reaches its end-of-image marker. The decoder takes a file cut short
// with a warning only, and fills what is missing with grey. The segments before the scan are
// stepped over by their lengths (an embedded thumbnail carries an end marker of its own); in
// the entropy-coded data a marker is 0xFF followed by anything but 0x00 (a stuffed byte) or a
// restart marker. Bytes after the end marker (a maker's trailer) do not matter.
bool jpegReachesItsEnd(const uchar *data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    qint64 at = 2;
    bool inScan = false;
    while (at + 1 < size) {
        if (inScan) {
            if (data[at] != 0xFF) {
                ++at;
                continue;
            }
            const uchar next = data[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                at += next == 0xFF ? 1 : 2;
                continue;
            }
            inScan = false;
        }
        if (data[at] != 0xFF)
            return false;
        const uchar marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return false;
        const qint64 length = (qint64(data[at + 2]) << 8) | data[at + 3];
        if (length < 2)
            return false;
        at += 2 + length;
        // After a scan's header its coded data follows; a progressive picture has several.
        inScan = marker == 0xDA;
    }
    return false;
}

bool readsWhole(const QString &path, const QByteArray &format)
{
    if (format != "jpeg" && format != "jpg")
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (uchar *mapped = file.map(0, size)) {
        const bool whole = jpegReachesItsEnd(mapped, size);
        file.unmap(mapped);
        return whole;
    }
    const QByteArray bytes = file.readAll();
    return jpegReachesItsEnd(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

} // namespace

namespace PictureFile {

bool isPicture(const QString &path)
{
    QImageReader reader(path);
    // The content decides, not the name: a note named "photo.jpg" is no picture.
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

QImage read(const QString &path, int maxSide, bool whole)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    if (whole && !readsWhole(path, reader.format()))
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // The size is that of the picture as stored: a picture turned a quarter shows its sides
    // swapped, which the cap on the longer side does not mind.
    if (maxSide > 0 && std::max(size.width(), size.height()) > maxSide)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace PictureFile
