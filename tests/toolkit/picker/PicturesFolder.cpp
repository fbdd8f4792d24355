/*
 * Points the photo library at a temporary directory for as long as the object lives, and fills it
 * with small generated files. Each writer first resolves its path through `prepare`, which also
 * makes the parent folders. Pictures and videos get their modification time last, once their bytes
 * are on disk. A video is assembled in memory from nested RIFF chunks, so no codec or sample file
 * is needed beyond Qt's JPEG writer.
 */
#include "PicturesFolder.h"

#include "platform/controllers/ImagePicker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

void le32(QByteArray &bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

void le16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

// The size field counts only the data, not the eight header bytes or the padding. `id` must point
// to at least four bytes, as exactly four are copied.
QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray bytes(id, 4);
    le32(bytes, quint32(data.size()));
    bytes += data;
    // RIFF chunks start on even offsets: 5 bytes of data take 4 + 4 + 5 + 1 = 14 bytes, with 5
    // still written as the size.
    if (data.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

} // namespace

PicturesFolder::PicturesFolder()
    : m_previous(ImagePicker::photoLibraryFolder())
{
    ImagePicker::setPhotoLibraryFolder(m_dir.path());
}

PicturesFolder::~PicturesFolder()
{
    // This body runs before `m_dir` is destroyed, so the library stops pointing at the directory
    // before it is removed.
    ImagePicker::setPhotoLibraryFolder(m_previous);
}

QString PicturesFolder::prepare(const QString &relative) const
{
    const QString path = QDir(m_dir.path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

void PicturesFolder::setTaken(const QString &path, const QDateTime &taken)
{
    QFile file(path);
    // A file's time can be set only while it is open; `ReadWrite` keeps the contents, where
    // `WriteOnly` alone would truncate them.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(taken, QFileDevice::FileModificationTime);
}

QString PicturesFolder::photo(const QString &relative, const QDateTime &taken, const QSize &size,
                              const QColor &colour) const
{
    const QString path = prepare(relative);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
    setTaken(path, taken);
    return path;
}

QString PicturesFolder::video(const QString &relative, const QDateTime &taken, int frames, int secondsPerFrame) const
{
    const QString path = file(relative, aviBytes(frames, secondsPerFrame));
    setTaken(path, taken);
    return path;
}

QString PicturesFolder::file(const QString &relative, const QByteArray &bytes) const
{
    const QString path = prepare(relative);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path;
}

QByteArray PicturesFolder::aviBytes(int frames, int secondsPerFrame)
{
    constexpr int side = 16;
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");

    QByteArray mainHeader;
    for (quint32 value : {quint32(secondsPerFrame) * 1000000u, 0u, 0u, 0x10u, quint32(frames), 0u, 1u, 0u,
                          quint32(side), quint32(side), 0u, 0u, 0u, 0u})
        le32(mainHeader, value);
    QByteArray streamHeader("vidsMJPG", 8);
    le32(streamHeader, 0);
    le16(streamHeader, 0);
    le16(streamHeader, 0);
    for (quint32 value : {0u, quint32(secondsPerFrame), 1u, 0u, quint32(frames), 0u, 0xffffffffu, 0u})
        le32(streamHeader, value);
    for (quint16 value : {quint16(0), quint16(0), quint16(side), quint16(side)})
        le16(streamHeader, value);
    QByteArray format;
    le32(format, 40);
    le32(format, side);
    le32(format, side);
    le16(format, 1);
    le16(format, 24);
    format += QByteArray("MJPG", 4);
    for (quint32 value : {quint32(side * side * 3), 0u, 0u, 0u, 0u})
        le32(format, value);

    QByteArray movie;
    QByteArray index;
    // Index offsets count from the `movi` type code, whose four bytes come before the first frame.
    quint32 offset = 4;
    for (int i = 0; i < frames; ++i) {
        const QByteArray frame = chunk("00dc", jpeg);
        index += QByteArray("00dc", 4);
        le32(index, 0x10);
        le32(index, offset);
        le32(index, quint32(jpeg.size()));
        // The step includes header and padding, unlike the size in the index: a 333-byte picture
        // advances the offset by 342, from 4 to 346.
        offset += quint32(frame.size());
        movie += frame;
    }
    const QByteArray headers = chunk("avih", mainHeader) + list("strl", chunk("strh", streamHeader) + chunk("strf", format));
    return chunk("RIFF", QByteArray("AVI ", 4) + list("hdrl", headers) + list("movi", movie) + chunk("idx1", index));
}
