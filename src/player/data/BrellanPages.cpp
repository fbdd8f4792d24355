/*
 * Works out page indexes, titles and the fitting transform from its arguments alone, with no state
 * kept between calls.
 */
#include "player/data/BrellanPages.h"

#include <algorithm>

namespace BrellanPages {

int visiblePages(int mode)
{
    return mode == FacingPages ? 2 : 1;
}

unsigned evenIndex(int mode, unsigned index)
{
    return mode == FacingPages && index % 2 == 1 ? index + 1 : index;
}

bool hasPrevPage(unsigned index)
{
    return index > 0;
}

bool hasNextPage(int mode, unsigned index, unsigned count)
{
    // Unsigned on purpose: an empty document has no next page.
    if (mode == FacingPages && index % 2 == 1)
        return count >= 2 && index < count - 2;
    // The count is tested first, since 0 - 1 would wrap to the largest unsigned value. For facing
    // pages at index 4, 5 pages end there, while 6 pages give 4 < 5 and one more turn.
    return count >= 1 && index < count - 1;
}

unsigned cacheRadius(int mode)
{
    return mode == FacingPages ? 3 : 2;
}

QString displayTitle(int mode, unsigned pageNumber, unsigned count, const QString &title)
{
    if (mode != FacingPages)
        return QStringLiteral("%1  [%2/%3]").arg(title).arg(pageNumber).arg(count);
    // With 6 pages, number 7 has only its left page, giving "6 of 6".
    if (pageNumber > count)
        return QStringLiteral("%1 %2 of %3").arg(title).arg(pageNumber - 1).arg(count);
    if (pageNumber >= 2)
        return QStringLiteral("%1 %2-%3 of %4").arg(title).arg(pageNumber - 1).arg(pageNumber).arg(count);
    return QString();
}

QTransform aspectFit(const QRectF &inner, const QRectF &outer)
{
    if (inner.isEmpty() || outer.isEmpty())
        return QTransform();
    const double scale = std::min(outer.width() / inner.width(), outer.height() / inner.height());
    const QRectF scaled(inner.x() * scale, inner.y() * scale, inner.width() * scale, inner.height() * scale);
    // An inner 100x200 at x 10 in 300x300 scales by 1.5, so dx is 75 - 15 = 60.
    const double dx = (outer.width() - scaled.width()) / 2 - scaled.x();
    const double dy = (outer.height() - scaled.height()) / 2 - scaled.y();
    return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(dx, dy);
}

} // namespace BrellanPages
