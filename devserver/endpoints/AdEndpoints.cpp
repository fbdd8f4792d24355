/*
 * Serves advertisement lists by type and draws the pictures for them. A list request goes through
 * the course data's fault wrapper, then reads the rows and the delay for its type from the shared
 * welfare data, which has to be in place before the first request. Pictures are made from their
 * file name alone, so no image files are needed and a name gives the same colours on every run.
 */
#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "endpoints/ServerStores.h"
#include "endpoints/WelfareDevData.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QString kAdAccount = QStringLiteral("account");

// What each start-up advertisement's card says, by picture: what its link leads to.
const QHash<QString, QString> &startupWords()
{
    static const QHash<QString, QString> words{{QStringLiteral("startup1.png"), QStringLiteral("学习活动 火热进行中")},
                                               {QStringLiteral("startup2.png"), QStringLiteral("金币抽奖 好礼等你拿")},
                                               {QStringLiteral("startup3.png"), QStringLiteral("精选课程 立即学习")}};
    return words;
}

// An advertisement's picture: a gradient with a white band, one colour per name, drawn on
// first request; open to anyone, as pictures on a content server are.
QByteArray advertisementPicture(const QString &name)
{
    const bool startup = name.startsWith(QLatin1String("startup"));
    const bool avatar = name.startsWith(QLatin1String("avatar"));
    // The name's prefix picks the shape: avatars are square, start-up pictures are upright for a
    // whole screen, and any other name gets a wide banner.
    const QSize size = avatar ? QSize(120, 120) : startup ? QSize(375, 667) : QSize(750, 320);
    int hue = 0;
    // Folds the name into a hue from 0 to 359. For "ab" the steps are 97, then (97 * 31 + 98) %
    // 360 = 225. Taking the remainder at each step keeps the number far from overflowing.
    for (const QChar c : name)
        hue = (hue * 31 + c.unicode()) % 360;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 140, 230));
    // The second hue wraps round the colour circle, so 330 leads to 30 and stays in the range
    // fromHsv accepts.
    gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 180, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    const QRectF card(size.width() * 0.1, size.height() * 0.4, size.width() * 0.8, size.height() * 0.2);
    painter.drawRoundedRect(card, 8, 8);
    // A start-up advertisement says what it is about on its card, as a real one would.
    const QString words = startupWords().value(name);
    if (!words.isEmpty()) {
        // Text is drawn with the pen, which was switched off for the band, so it has to be set
        // again below.
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(card, Qt::AlignCenter | Qt::TextWordWrap, words);
    }
    // Painting must be finished before the image is read for encoding.
    painter.end();
    return Endpoints::pngBytes(image);
}

} // namespace

namespace Endpoints {

void installAdvertisements(DevServer &server)
{
    // The list handler uses the welfare data without a null test, unlike the sign-in handler, so
    // this call must not be dropped.
    WelfareDevData::ensure(server);

    server.route(kAdAccount, "GET", QStringLiteral("advertisement/get"), [&server](const DevRequest &request) {
        return CourseDevData::of(server).withFaults(QStringLiteral("advertisement/get"), [&server](const DevRequest &asked) {
            const auto data = WelfareDevData::of(server);
            const int type = asked.param(QStringLiteral("type")).toInt();
            DevResponse response = DevResponse::json(data->ads.value(type));
            response.delayMs = data->adDelayMs.value(type);
            return response;
        })(request);
    });

    for (const QString &name : {QStringLiteral("startup1.png"), QStringLiteral("startup2.png"), QStringLiteral("startup3.png"),
                                QStringLiteral("banner1.png"), QStringLiteral("banner2.png"), QStringLiteral("banner3.png"),
                                QStringLiteral("banner4.png"), QStringLiteral("banner5.png"), QStringLiteral("banner6.png"),
                                QStringLiteral("avatar.png")}) {
        // The handler's own captures are constant, so the picture is kept behind a shared pointer
        // that it can fill on the first request and reuse later.
        auto bytes = std::make_shared<QByteArray>();
        server.route(
            kAdAccount, "GET", QStringLiteral("advertisement/pictures/") + name,
            [name, bytes](const DevRequest &) {
                if (bytes->isEmpty())
                    *bytes = advertisementPicture(name);
                return DevResponse::text(*bytes, 200, "image/png");
            },
            false);
    }
}

} // namespace Endpoints
