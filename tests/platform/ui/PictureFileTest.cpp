#include "platform/ui/PictureFile.h"


#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

QByteArray chunk(const char type[4], const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))), crc.data());
    return out + crc;
}

// A PNG of one colour, `side` pixels square in 8-bit RGB, written row by row: decoded whole it
// would take side² × 4 bytes.
QByteArray largePng(int side)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(side), header.data());
    qToBigEndian<quint32>(quint32(side), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    z_stream stream{};
    deflateInit(&stream, 1);
    QByteArray row(1 + 3 * side, '\0');
    for (int x = 0; x < side; ++x) {
        row[1 + 3 * x] = char(200);
        row[2 + 3 * x] = char(40);
        row[3 + 3 * x] = char(40);
    }
    QByteArray compressed;
    QByteArray out(64 * 1024, '\0');
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", {});
}

QByteArray jpeg(const QSize &size, bool progressive)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

// A segment of the maker's own after the start marker whose data holds an end marker, as a
// picture's embedded thumbnail does.
QByteArray withThumbnailSegment(const QByteArray &jpegBytes)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + QByteArray("\xFF\xD8\x01\x02\xFF\xD9", 6);
    QByteArray segment("\xFF\xE1", 2);
    QByteArray length(2, '\0');
    qToBigEndian<quint16>(quint16(payload.size() + 2), length.data());
    return jpegBytes.left(2) + segment + length + payload + jpegBytes.mid(2);
}

class PictureFiles : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir m_dir;
};

} // namespace

// What a picker may hand over: a picture read small and whole; a note named as a picture, or a
// picture cut short (its first 4 KB, which decodes to grey), never.
TEST_F(PictureFiles, OnlyWholePicturesAreRead)
{
    const QByteArray photo = jpeg(QSize(640, 480), false);
    ASSERT_GT(photo.size(), 8192);
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool picture;
        bool whole;
    } cases[] = {
        {"photo.jpg", photo, true, true},
        {"progressive.jpg", jpeg(QSize(640, 480), true), true, true},
        {"trailer.jpg", photo + QByteArray(300, 'x'), true, true},
        {"thumbnail.jpg", withThumbnailSegment(photo), true, true},
        {"first4k.jpg", photo.left(4096), true, false},
        {"thumbnailCut.jpg", withThumbnailSegment(photo).left(4096), true, false},
        {"notes.jpg", QByteArray("这不是图片，只是一段文字。\n"), false, false},
        {"empty.png", QByteArray(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(PictureFile::isPicture(path), c.picture);
        const QImage read = PictureFile::read(path, 320, true);
        EXPECT_EQ(!read.isNull(), c.whole);
        if (c.whole) {
            EXPECT_EQ(read.size(), QSize(320, 240));
        }
        // Shown as a tile, a picture cut short shows what it has.
        EXPECT_EQ(!PictureFile::read(path, 320, false).isNull(), c.picture);
    }
}

// A picture of 8000 × 8000 decoded whole would pass the decoder's memory limit: it is decoded
// straight to the size asked for.
TEST_F(PictureFiles, ALargePictureIsDecodedSmall)
{
    const QString path = write(QStringLiteral("large.png"), largePng(8000));
    QImageReader whole(path);
    EXPECT_TRUE(whole.read().isNull()) << "decoded whole, it is refused";
    EXPECT_TRUE(PictureFile::isPicture(path));
    const QImage read = PictureFile::read(path, 600, true);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(600, 600));
    EXPECT_EQ(read.pixelColor(300, 300), QColor(200, 40, 40));
}
