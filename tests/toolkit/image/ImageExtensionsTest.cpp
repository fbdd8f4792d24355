/*
 * Checks the picture helpers: compressing to a byte or side limit, blurring, centring on a canvas,
 * turning grey and writing to a file. The pictures are made in memory, noise where the encoded
 * size has to matter and a flat colour where only dimensions or positions do. Many compression
 * checks compare whole encodings byte for byte, so they pin down which quality and size were
 * chosen, and they rely on the same input encoding to the same bytes each time. A null picture is
 * passed to several helpers and has to yield an empty result.
 */
#include "platform/ui/Image.h"
#include "toolkit/image/ImageBlur.h"
#include "toolkit/image/ImageCompress.h"
#include "toolkit/image/ImageGray.h"
#include "toolkit/image/ImageScale.h"
#include "toolkit/image/ImageSave.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pixels that compress badly, the same every run.
Image noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed keeps the encoded sizes the same from run to run, so comparisons between two
    // qualities cannot change their outcome by chance.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    }
    return Image(image);
}

// One colour throughout, so the encoding is small and a limit on bytes hardly comes into play.
Image flat(int width, int height, const QColor &color = QColor(40, 90, 160))
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Image(image);
}

// Reads the size back from the JPEG data itself. Data that does not decode gives 0 x 0, which
// matches none of the expected sizes.
QSize decodedSize(const QByteArray &data)
{
    return QImage::fromData(data, "JPG").size();
}

} // namespace

TEST(ImageCompress, QualityStepsStopAtTheFirstFitOrAtATenth)
{
    const Image small = flat(50, 50);
    // Already small enough at full quality: encoded once, at 1.0.
    EXPECT_EQ(ImageCompress::dataWithCompressLength(small, 1e6), ImageCompress::dataWithCompressQuality(small, 1.0));
    // Never small enough: the encoding at 0.1, longer than the limit.
    const Image busy = noise(200, 150);
    const QByteArray tenth = ImageCompress::dataWithCompressQuality(busy, 0.1);
    EXPECT_EQ(ImageCompress::dataWithCompressLength(busy, 100), tenth);
    EXPECT_GT(tenth.size(), 100);
    // Somewhere between: the first quality that fits.
    const QByteArray half = ImageCompress::dataWithCompressQuality(busy, 0.5);
    // The limit is exactly the length at 0.5. The assertion makes sure 0.6 is too long, so coming
    // down from 1.0 the search passes 0.6 and stops at 0.5; a length equal to the limit counts as
    // fitting.
    const QByteArray sixTenths = ImageCompress::dataWithCompressQuality(busy, 0.6);
    ASSERT_LT(half.size(), sixTenths.size());
    EXPECT_EQ(ImageCompress::dataWithCompressLength(busy, half.size()), half);
    // A picture that cannot be encoded gives nothing and ends at once.
    EXPECT_TRUE(ImageCompress::dataWithCompressLength(Image(), 10).isEmpty());
    EXPECT_TRUE(ImageCompress::imageWithScaledToLength(Image(), 10).isEmpty());
}

TEST(ImageCompress, SideLimitsScaleTheLongerSideDown)
{
    struct Case
    {
        QSize picture;
        double maxSide;
        QSize encoded;
    };
    // The longer side becomes maxSide and the other follows in proportion: 1000 x 333 gives 333 *
    // 640 / 1000 = 213.12, so 213. A picture already within the limit, 600 x 400, is not enlarged.
    const Case cases[] = {
        {QSize(1280, 960), 640, QSize(640, 480)},
        {QSize(960, 1280), 640, QSize(480, 640)},
        {QSize(800, 800), 640, QSize(640, 640)},
        {QSize(600, 400), 640, QSize(600, 400)},
        {QSize(1000, 333), 640, QSize(640, 213)},
    };
    for (const Case &c : cases) {
        const Image picture = flat(c.picture.width(), c.picture.height());
        EXPECT_EQ(decodedSize(ImageCompress::limitImageToMaxSize(picture, c.maxSide)), c.encoded) << c.picture.width();
        const QSize limited = decodedSize(ImageCompress::dataWithMaxFileSize(picture, 204800, c.maxSide));
        EXPECT_LE(std::max(limited.width(), limited.height()), c.maxSide);
    }
    const Image small = flat(600, 400);
    // Within the side limit the picture goes unscaled into a single encoding at 0.8.
    EXPECT_EQ(ImageCompress::limitImageToMaxSize(small, 640), ImageCompress::dataWithCompressQuality(small, 0.8));
    // Under a byte limit too: the side stays limited and the quality gives way.
    const Image busy = noise(900, 600);
    const QByteArray both = ImageCompress::dataWithMaxFileSize(busy, 30000, 300);
    EXPECT_EQ(decodedSize(both), QSize(300, 200));
    // Same dimensions in fewer bytes than with the side limit alone, so the quality must have been
    // lowered.
    EXPECT_LT(both.size(), ImageCompress::limitImageToMaxSize(busy, 300).size());
}

TEST(ImageCompress, ScaleStepsShrinkAFifthAtATimeFourTimesAtMost)
{
    // Each step takes a fifth of the original size, not of the last result: 500 goes to 400, 300,
    // 200 and 100, where repeated shrinking by a fifth would end near 205.
    const Image busy = noise(500, 300);
    // Never small enough: the fourth step, at a fifth of the size.
    EXPECT_EQ(decodedSize(ImageCompress::imageWithScaledToLength(busy, 10)), QSize(100, 60));
    // Small enough at once: the picture at quality 0.8.
    EXPECT_EQ(ImageCompress::imageWithScaledToLength(busy, 1e7), ImageCompress::dataWithCompressQuality(busy, 0.8));
    // Small enough at 0.6 of the size: the third step stops there.
    const QByteArray at06 =
        ImageCompress::dataWithCompressQuality(ImageCompress::imageWithScaledToSize(busy, QSizeF(300, 180)), 0.8);
    // The limit equals the length of the 0.6 encoding, which again counts as fitting. The match
    // also needs each step to keep quality 0.8.
    EXPECT_EQ(decodedSize(ImageCompress::imageWithScaledToLength(busy, double(at06.size()))), QSize(300, 180));

    // The size asked for is taken as it is: 500 x 300 becomes 140 x 140 although the proportions
    // differ.
    const Image thumb = ImageCompress::imageWithScaledToSize(busy, QSizeF(140, 140));
    EXPECT_EQ(thumb.size(), QSizeF(140, 140));
    EXPECT_TRUE(ImageCompress::imageWithScaledToSize(Image(), QSizeF(10, 10)).isNull());
}

TEST(ImageBlur, BoxSizeComesFromTheStrengthAndTheResultIsOpaque)
{
    struct Case
    {
        double blur;
        int box;
    };
    // These boxes fit 40 * strength + 1: 0.2 gives 9 and 1.0 gives 41, odd so that a box has a
    // middle pixel. Strengths outside 0 to 1 are not clamped but treated as 0.5, hence 21 for both
    // 1.5 and -0.2.
    const Case cases[] = {{1.5, 21}, {-0.2, 21}, {0, 1}, {0.2, 9}, {0.5, 21}, {1.0, 41}};
    for (const Case &c : cases)
        EXPECT_EQ(ImageBlur::boxSizeForBlur(c.blur), c.box) << c.blur;

    // Half black, half white: strength 0 leaves the edge sharp, 0.2 softens it.
    QImage edge(40, 10, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            edge.setPixelColor(x, y, Qt::black);
    // Strength 0 means a box of one pixel, which averages nothing. The edge lies between columns
    // 19 and 20.
    const QImage sharp = ImageBlur::boxblurImageWithBlur(Image(edge), 0).toImage();
    EXPECT_EQ(sharp.size(), QSize(40, 10));
    EXPECT_EQ(sharp.pixelColor(19, 5), QColor(Qt::black));
    EXPECT_EQ(sharp.pixelColor(20, 5), QColor(Qt::white));
    const QImage soft = ImageBlur::boxblurImageWithBlur(Image(edge), 0.2).toImage();
    EXPECT_GT(soft.pixelColor(19, 5).red(), 40);
    EXPECT_LT(soft.pixelColor(20, 5).red(), 215);
    // Column 0 is 20 columns from the edge and a box of 9 reaches 4 to either side, so it stays
    // pure black; nothing lighter is mixed in from outside the picture.
    EXPECT_EQ(soft.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_FALSE(soft.hasAlphaChannel());

    QImage clear(8, 8, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    // Even a fully transparent picture comes out opaque.
    EXPECT_EQ(ImageBlur::boxblurImageWithBlur(Image(clear), 0.5).toImage().pixelColor(4, 4).alpha(), 255);
    EXPECT_TRUE(ImageBlur::boxblurImageWithBlur(Image(), 0.5).isNull());
}

TEST(ImageScale, CentresThePictureOnACanvasOfTheSize)
{
    // The picture keeps its size: (100 - 50) / 2 = 25, so it covers columns 25 to 74, and the
    // pixels just outside, 24 and 75, stay transparent.
    const Image canvas = ImageScale::scaleToSize(flat(50, 50, Qt::red), QSizeF(100, 100));
    const QImage pixels = canvas.toImage();
    EXPECT_EQ(pixels.size(), QSize(100, 100));
    EXPECT_EQ(pixels.pixelColor(24, 50).alpha(), 0);
    EXPECT_EQ(pixels.pixelColor(25, 25), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(74, 74), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(75, 50).alpha(), 0);
    // Larger than the canvas: cut at the edges.
    const QImage cut = ImageScale::scaleToSize(flat(200, 200, Qt::red), QSizeF(100, 100)).toImage();
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ImageGray, GreyCopyWithoutTransparency)
{
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            picture.setPixelColor(x, y, QColor(200, 40, 40));
    const QImage grey = ImageGray::blackWhite(Image(picture)).toImage();
    // This format stores one grey value per pixel and no alpha, so the transparent right half has
    // to become some grey: black, as checked at column 15.
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey.size(), QSize(20, 10));
    const QColor coloured = grey.pixelColor(5, 5);
    EXPECT_EQ(coloured.red(), coloured.green());
    EXPECT_EQ(coloured.green(), coloured.blue());
    EXPECT_GT(coloured.red(), 0);
    EXPECT_EQ(grey.pixelColor(15, 5), QColor(Qt::black));
}

// Failure is reported by the return value. A null picture leaves no file behind, and a folder that
// does not exist makes the write fail.
TEST(ImageSave, WritesPngAtomicallyOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    EXPECT_TRUE(ImageSave::writeToFile(flat(30, 20), path, false));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
    EXPECT_FALSE(ImageSave::writeToFile(Image(), dir.filePath(QStringLiteral("none.png")), true));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));
    EXPECT_FALSE(ImageSave::writeToFile(flat(30, 20), dir.filePath(QStringLiteral("missing/photo.png")), true));
}
