/*
 * Serves the magazine shelf, the volumes page by page, a volume's pages, the favours and the
 * pictures they point to. The store keeps picture paths relative, and the handlers turn them into
 * whole addresses on the way out, which lead back to the picture routes installed here. The
 * handlers read the store at each request, but the picture routes are laid out once from its
 * content at installation, so the store has to be set first, and a volume added later gets no
 * cover route.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/MagazineDevData.h"
#include "endpoints/ServerStores.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

namespace {

const QString kMagazineService = QStringLiteral("training");

// A picture with a number on a colour of its own: a volume's page or a cover.
QByteArray magazinePicture(const QSize &size, int hue, const QString &caption)
{
    QImage image(size, QImage::Format_RGB32);
    // The hue has to stay below 360: page 10 asks for 370 and gets 10.
    image.fill(QColor::fromHsv(hue % 360, 60, 240));
    QPainter painter(&image);
    painter.setPen(QColor::fromHsv(hue % 360, 200, 120));
    QFont font = painter.font();
    // Scales with the picture: a page 420 high gets digits of 70 pixels.
    font.setPixelSize(size.height() / 6);
    painter.setFont(font);
    // drawRect paints its right and bottom lines one pixel beyond the rectangle, so 9 there and 8
    // on the left and top leave the same margin of 8 all round.
    painter.drawRect(image.rect().adjusted(8, 8, -9, -9));
    painter.drawText(image.rect(), Qt::AlignCenter, caption);
    // Painting has to be finished before the image is encoded.
    painter.end();
    return Endpoints::pngBytes(image);
}

void installMagazinePictures(DevServer &server, const MagazineDevData &data)
{
    auto routePicture = [&server](const QString &path, std::function<QByteArray()> make) {
        // One buffer for each route, shared by the copies of its handler. It stays empty until the
        // first request paints the picture, and later requests send the same bytes, so installing
        // well over a hundred routes paints nothing.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            kMagazineService, "GET", path,
            [bytes, make](const DevRequest &) {
                if (bytes->isEmpty())
                    *bytes = make();
                return DevResponse::text(*bytes, 200, "image/png");
            },
            false);
    };
    // The longest volume sets the range, which covers the shorter ones too, as page pictures are
    // shared.
    for (int page = 1; page <= MagazineDevData::kLongestVolume; ++page) {
        routePicture(MagazineDevData::pagePath(page),
                     [page] { return magazinePicture(QSize(300, 420), page * 37, QString::number(page)); });
    }
    for (const MagazineDevData::Magazine &magazine : data.magazines) {
        // The magazine is captured by copy, since the handler runs long after this loop and the
        // list may have changed by then. A title of four characters gives the hue 200.
        routePicture(MagazineDevData::coverPath(magazine.row.value(QStringLiteral("id")).toString()), [magazine] {
            return magazinePicture(QSize(162, 252), magazine.row.value(QStringLiteral("title")).toString().size() * 50,
                                   magazine.row.value(QStringLiteral("title")).toString());
        });
        for (const QJsonObject &volume : magazine.volumes) {
            const qint64 id = volume.value(QStringLiteral("volume_id")).toInteger();
            // Volume 104 gives 2392, which comes to the hue 232.
            routePicture(MagazineDevData::coverPath(QString::number(id)),
                         [id] { return magazinePicture(QSize(120, 170), int(id) * 23, QString::number(id)); });
        }
    }
}

// The data's own picture paths as whole addresses of this server; anything else as it is.
QJsonValue magazineAddress(const DevServer &server, const QJsonValue &value)
{
    // A value that is no string reads as an empty text here and so goes back unchanged, as does
    // the entry of volume 102 that is no address.
    const QString text = value.toString();
    if (!text.startsWith(QLatin1String("magazine/")))
        return value;
    // Joined as plain text, so the base address has to end in a slash.
    return server.baseUrl(kMagazineService).toString() + text;
}

// The row is a copy, so the store keeps its relative path and can be sent again. A row without a
// cover stays without one.
QJsonObject withMagazineAddresses(const DevServer &server, QJsonObject row)
{
    row.insert(QStringLiteral("cover"), magazineAddress(server, row.value(QStringLiteral("cover"))));
    return row;
}

} // namespace

namespace Endpoints {

void installMagazines(DevServer &server)
{
    ServerStores<MagazineDevData>::set(server, std::make_shared<MagazineDevData>());
    // Looks the store up when called instead of holding on to it, so the handlers follow the store
    // the server has at that moment.
    const auto data = [&server] { return ServerStores<MagazineDevData>::of(server); };
    auto route = [&server](const QString &path, DevServer::Handler handler) {
        server.route(kMagazineService, "GET", path, [&server, path, handler](const DevRequest &request) {
            return CourseDevData::of(server).withFaults(path, handler)(request);
        });
    };

    route(QStringLiteral("magazine/list"), [data, &server](const DevRequest &) {
        QJsonArray list;
        for (const MagazineDevData::Magazine &magazine : data()->magazines)
            list.append(withMagazineAddresses(server, magazine.row));
        return DevResponse::json(list);
    });

    // Page "page" (from 1) of "page_count" volumes, newest first, inside the magazine's record.
    route(QStringLiteral("magazine/vol/list"), [data, &server](const DevRequest &request) {
        const MagazineDevData::Magazine *magazine = data()->magazine(request.param(QStringLiteral("magazine_id")));
        if (!magazine)
            return DevResponse::error(400, QStringLiteral("期刊不存在"), 400);
        // A missing or unreadable number parses as 0, so the page falls back to 1 and the count
        // below to 20.
        const qint64 page = std::max<qint64>(1, request.param(QStringLiteral("page")).toLongLong());
        qint64 count = request.param(QStringLiteral("page_count")).toLongLong();
        count = count > 0 ? count : 20;
        QJsonArray volumes;
        // Page 2 of the 25 volumes of "m2" at 20 a page starts at index 20 and sends five. A page
        // past the end sends an empty list, not an error.
        for (qint64 i = (page - 1) * count; i < magazine->volumes.size() && volumes.size() < count; ++i)
            volumes.append(withMagazineAddresses(server, magazine->volumes.at(i)));
        QJsonObject answer = withMagazineAddresses(server, magazine->row);
        answer.insert(QStringLiteral("volumes"), volumes);
        // Counts the whole magazine, not this page, and is taken from the volumes themselves, so
        // it stays right when a test changes them without touching the row.
        answer.insert(QStringLiteral("total_count"), qint64(magazine->volumes.size()));
        return DevResponse::json(answer);
    });

    route(QStringLiteral("magazine/vol/detail"), [data, &server](const DevRequest &request) {
        // Held for the whole handler, as the page list below is a pointer into it.
        const auto store = data();
        const qint64 volumeId = request.param(QStringLiteral("volume_id")).toLongLong();
        const QJsonArray *pages = store->pagesOf(volumeId);
        if (!pages)
            return DevResponse::error(400, QStringLiteral("期刊不存在"), 400);
        QJsonArray imgs;
        for (const QJsonValue &page : *pages)
            imgs.append(magazineAddress(server, page));
        // The favour is the asking user's own; someone without favours gets false.
        return DevResponse::json(QJsonObject{{QStringLiteral("isFavor"), store->favoursOf(request.userId).contains(volumeId)},
                                             {QStringLiteral("imgs"), imgs}});
    });

    // Both favour routes differ in one step, so they share a handler, with the flag captured by
    // value. Repeating either is harmless: a set holds a volume once, and cancelling a favour that
    // is not there still answers success.
    for (const bool add : {true, false}) {
        const QString path = add ? QStringLiteral("magazine/favor/add") : QStringLiteral("magazine/favor/cancel");
        route(path, [data, add](const DevRequest &request) {
            const auto store = data();
            const qint64 volumeId = request.param(QStringLiteral("volume_id")).toLongLong();
            // Checked first, so a favour is not recorded for a volume the store does not know.
            if (!store->pagesOf(volumeId))
                return DevResponse::error(400, QStringLiteral("期刊不存在"), 400);
            if (add)
                store->favoursOf(request.userId).insert(volumeId);
            else
                store->favoursOf(request.userId).remove(volumeId);
            return DevResponse::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
        });
    }

    // Comes after the store is set, as the cover routes are made from its magazines and volumes.
    installMagazinePictures(server, *data());
}

} // namespace Endpoints
