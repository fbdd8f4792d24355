#pragma once

#include <QList>
#include <QUrl>

// The arithmetic of a reader's pages, side by side in a scroll view, one page a width: which
// page views to keep as the content moves, in which order to make the missing ones, which
// page a resting offset shows, and what a tapped link opens. Pages count from 1.
namespace ReaderPaging {

struct Range
{
    int first = 0;
    int last = 0;
};

// The pages to have views for with the content at `offsetX`: the page on screen and one on
// each side, within the document.
Range pagesToKeep(double offsetX, double pageWidth, int minimumPage, int maximumPage);
// The order to make the missing pages in (given ascending): the middle one of three first,
// then the others downwards; two ending at the last page of a document of three or more
// downwards; otherwise upwards.
QList<int> creationOrder(const QList<int> &missing, int maximumPage);
// The page shown when the content rests at `offsetX`.
int pageAtOffset(double offsetX, double pageWidth);
// The address to open for a tapped link: "www…" without a scheme gets "http://"; only http,
// https and mailto open, anything else gives an empty address.
QUrl urlToOpen(const QUrl &link);

} // namespace ReaderPaging
