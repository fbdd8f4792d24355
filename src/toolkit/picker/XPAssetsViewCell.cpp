#include "toolkit/picker/XPAssetsViewCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/StringTable.h"
#include "toolkit/picker/DateTimeInterval.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

QString localized(const QString &text)
{
    return StringTable::localizedString(text);
}

// The date in the medium style and the time in the short one, today and yesterday by name.
QString spokenDate(const QDateTime &date)
{
    const QLocale locale;
    const QDate today = QDate::currentDate();
    QString day;
    if (date.date() == today)
        day = localized(QStringLiteral("Today"));
    else if (date.date() == today.addDays(-1))
        day = localized(QStringLiteral("Yesterday"));
    else
        day = locale.toString(date.date(), QLocale::ShortFormat);
    return day + QLatin1Char(' ') + locale.toString(date.time(), QLocale::ShortFormat);
}

// The round badge, unchosen (dark) or chosen (green): drawn once into a picture and copied
// into every cell. Filling an antialiased circle hands its spans to Qt's background threads
// and waits for them; with thumbnails decoding on every core, that wait, once per cell,
// stalled scrolling for tenths of a second. A copy at the same scale is a plain blend.
constexpr double badgeSide = 25;

QImage drawnBadge(bool chosen, qreal scale)
{
    const double side = badgeSide + 2; // the outline's half pixel either side, and a margin
    QImage badge(QSize(int(std::ceil(side * scale)), int(std::ceil(side * scale))), QImage::Format_ARGB32_Premultiplied);
    badge.setDevicePixelRatio(scale);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(chosen ? QColor(40, 155, 98, 204) : QColor(0, 0, 0, 77));
    painter.drawEllipse(QRectF(1, 1, badgeSide, badgeSide));
    return badge;
}

const QImage &badge(bool chosen, qreal scale)
{
    // Cells are drawn on the main thread only.
    static QImage kept[2];
    QImage &image = kept[chosen ? 1 : 0];
    if (image.isNull() || !qFuzzyCompare(image.devicePixelRatio(), scale))
        image = drawnBadge(chosen, scale);
    return image;
}

} // namespace

XPAssetsViewCell::XPAssetsViewCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    setBackgroundColor(Qt::white);
}

XPAssetsViewCell::~XPAssetsViewCell() = default;

void XPAssetsViewCell::bind(const XPAssetPtr &asset, const QImage &image, qint64 index)
{
    m_asset = asset;
    m_image = image;
    m_index = index;
    m_title = DateTimeInterval::timeDescriptionOfTimeInterval(asset ? asset->duration() : 0);
    QStringList spoken;
    if (asset) {
        spoken << localized(asset->type() == XPAsset::Type::Video ? QStringLiteral("Video") : QStringLiteral("Photo"));
        const QSize size = asset->dimensions();
        spoken << localized(size.width() <= size.height() ? QStringLiteral("Portrait") : QStringLiteral("Landscape"));
        spoken << spokenDate(asset->date());
        // Pictures taken in the same minute read the same up to here: the file's name tells
        // them apart, as a file manager would.
        if (const QString file = QFileInfo(asset->path()).fileName(); !file.isEmpty())
            spoken << file;
    }
    setAccessibilityLabel(spoken.join(QStringLiteral(", ")));
    setNeedsDisplay();
}

void XPAssetsViewCell::setImage(const QImage &image)
{
    m_image = image;
    setNeedsDisplay();
}

void XPAssetsViewCell::setIndex(qint64 index)
{
    m_index = index;
    setNeedsDisplay();
}

void XPAssetsViewCell::setSelected(bool selected)
{
    CollectionViewCell::setSelected(selected);
    setNeedsDisplay();
}

void XPAssetsViewCell::prepareForReuse()
{
    CollectionViewCell::prepareForReuse();
    m_asset.reset();
    m_image = QImage();
    m_index = 0;
}

void XPAssetsViewCell::drawRect(QPainter &painter, const QRectF &)
{
    const QRectF box = bounds();
    const double width = box.width();
    const double height = box.height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_image.isNull())
        painter.drawImage(QRectF(0, 0, 78, 78), m_image);

    if (type() == XPAsset::Type::Video) {
        QLinearGradient shade(QPointF(width / 2, height - 20), QPointF(width / 2, height));
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(0.75, QColor(0, 0, 0, 204));
        painter.fillRect(box, shade);

        const QFont font = Font::systemFont(12);
        const QFontMetricsF metrics(font);
        const QString text = metrics.elidedText(m_title, Qt::ElideRight, 78);
        const double textWidth = metrics.horizontalAdvance(text);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(width - textWidth - 2, height - 16, textWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);

        const Image mark = Image::named(QStringLiteral("XPAssetsPickerVideo"));
        if (!mark.isNull()) {
            const QSizeF size = mark.size();
            mark.draw(painter, QRectF(QPointF(2, height - 10 - size.height() / 2), size));
        }
    }

    const qreal scale = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.drawImage(QPointF(width - 30 - 1, 5 - 1), badge(isSelected(), scale));
    if (isSelected()) {
        painter.setPen(Qt::white);
        painter.setFont(Font::systemFont(14));
        painter.drawText(QRectF(width - 30, 9, 25, 25), Qt::AlignHCenter | Qt::AlignTop, QString::number(m_index));
    }
}
