#pragma once

#include <QRectF>
#include <QString>
#include <QTransform>

// The page arithmetic of the page-curl browser, without any drawing: indexes count from 0;
// in facing-pages mode the current index is the right-hand page and always even.
namespace BrellanPages {

enum Mode { OnePage = 0, FacingPages = 1 };

int visiblePages(int mode);
// An odd index raised to the next even one in facing-pages mode.
unsigned evenIndex(int mode, unsigned index);
bool hasPrevPage(unsigned index);
bool hasNextPage(int mode, unsigned index, unsigned count);
// Pages kept in the cache on each side of the current one.
unsigned cacheRadius(int mode);
// The title for page number k (from 1) of n: "t  [k/n]" for one page, "t k-1-k of n" for a
// spread, "t k-1 of n" past the end, nothing before page 2.
QString displayTitle(int mode, unsigned pageNumber, unsigned count, const QString &title);
// Scales `inner` into `outer` keeping its proportions, centred in a rectangle of the outer
// size at the origin.
QTransform aspectFit(const QRectF &inner, const QRectF &outer);

} // namespace BrellanPages
