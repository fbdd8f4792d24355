/*
 * Serves generated pictures on the training service: fixed samples of different shapes, one that
 * cannot be decoded, one that answers late, and the sample people's photos. installPictures
 * collects name, type and maker of each, then registers one route per picture. The maker runs at
 * the first request and its bytes are kept for later ones.
 */
#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "world/SamplePeople.h"
#include "world/SamplePictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>

// Sample pictures for the photo viewers, drawn on first request: open to anyone, as pictures
// on a content server are.
namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // save() needs a device open for writing; the buffer then fills `bytes`. The 85 sets JPEG
    // quality, while PNG stays lossless and only its compression changes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

QImage drawn(const QSize &size, const QColor &from, const QColor &to, int kind)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, std::max(2, size.width() / 100)));
    // A grid of ten steps along the longer side: 3000 x 2000 gives 300, so ten vertical and seven
    // horizontal lines. The longer side must be at least 10, or the step is 0 and the loops do not
    // end.
    const int step = std::max(size.width(), size.height()) / 10;
    for (int x = 0; x < size.width(); x += step)
        painter.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += step)
        painter.drawLine(0, y, size.width(), y);
    // A mark of each kind in the middle, so that pictures tell apart without text (the server
    // runs without a GUI application, so no fonts).
    SamplePictures::drawMark(painter, size, std::min(size.width(), size.height()) / 4, kind);
    return image;
}

struct Picture
{
    // `name` is the path below "pictures/"; `make` is called only when the bytes are first needed.
    QString name;
    QByteArray contentType;
    std::function<QByteArray()> make;
    int delayMs = 0;
};

} // namespace

namespace Endpoints {

const int slowPictureDelayMs = 1500;

void installPictures(DevServer &server)
{
    // broken.jpg opens with JPEG's signature bytes, so it passes for a JPEG until a decoder reads
    // on.
    QList<Picture> pictures{
        {QStringLiteral("large.jpg"), "image/jpeg",
         [] { return encoded(drawn(QSize(3000, 2000), QColor(30, 90, 160), QColor(200, 120, 40), 0), "JPG"); }},
        {QStringLiteral("small.png"), "image/png",
         [] { return encoded(drawn(QSize(200, 150), QColor(40, 155, 98), QColor(20, 60, 40), 1), "PNG"); }},
        {QStringLiteral("tall.png"), "image/png",
         [] { return encoded(drawn(QSize(750, 3000), QColor(120, 40, 140), QColor(240, 200, 60), 2), "PNG"); }},
        {QStringLiteral("broken.jpg"), "image/jpeg", [] { return QByteArray("\xff\xd8\xff\xe0 these are not the bytes of a picture"); }},
        {QStringLiteral("slow.jpg"), "image/jpeg",
         [] { return encoded(drawn(QSize(800, 600), QColor(160, 40, 40), QColor(40, 40, 160), 3), "JPG"); },
         slowPictureDelayMs},
    };
    // Each sample person's photo, at the one address every answer names it by.
    for (const qint64 person : SamplePeople::withOwnPhoto()) {
        // The "pictures/" prefix is cut off here because the loop below puts it back for every
        // entry.
        pictures.append({SamplePeople::photoPath(person).mid(QStringLiteral("pictures/").size()), "image/jpeg",
                         [person] { return encoded(SamplePeople::photoOf(person), "JPG"); }});
    }
    for (const Picture &picture : pictures) {
        // One buffer per picture, shared by all copies of its handler; empty means not made yet.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            QStringLiteral("training"), "GET", QStringLiteral("pictures/") + picture.name,
            [picture, bytes](const DevRequest &) {
                if (bytes->isEmpty())
                    *bytes = picture.make();
                DevResponse response = DevResponse::text(*bytes, 200, picture.contentType);
                // The delay applies to each request, not just the one that makes the picture.
                response.delayMs = picture.delayMs;
                return response;
            },
            false);
    }
}

} // namespace Endpoints
