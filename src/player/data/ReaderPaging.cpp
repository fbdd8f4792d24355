/*
 * Turns scroll offsets into page numbers and ranges, orders page creation and filters links, all
 * without stored state.
 */
#include "player/data/ReaderPaging.h"

#include <algorithm>
#include <cmath>

namespace ReaderPaging {

Range pagesToKeep(double offsetX, double pageWidth, int minimumPage, int maximumPage)
{
    if (pageWidth <= 0)
        return {minimumPage, std::min(minimumPage, maximumPage)};
    const int first = std::max(int(std::trunc(offsetX / pageWidth)), minimumPage);
    // At width 100 and offset 200, page 3 is at rest and the range is 2 to 4; without the - 1 it
    // would reach 5. Halfway to page 4, at 250, it is 2 to 5.
    const int last = std::min(int(std::trunc((offsetX + pageWidth - 1) / pageWidth)) + 2, maximumPage);
    return {first, last};
}

QList<int> creationOrder(const QList<int> &missing, int maximumPage)
{
    // Missing pages 2, 3, 4 are made as 3, 4, 2.
    if (missing.size() == 3)
        return {missing.at(1), missing.at(2), missing.at(0)};
    if (missing.size() == 2 && maximumPage >= 3 && missing.last() == maximumPage)
        return {missing.at(1), missing.at(0)};
    return missing;
}

int pageAtOffset(double offsetX, double pageWidth)
{
    if (pageWidth <= 0)
        return 1;
    return int(std::trunc(offsetX / pageWidth)) + 1;
}

QUrl urlToOpen(const QUrl &link)
{
    QUrl url = link;
    if (url.scheme().isEmpty() && url.toString().startsWith(QLatin1String("www")))
        url = QUrl(QStringLiteral("http://%1").arg(url.toString()));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return url;
    return {};
}

} // namespace ReaderPaging
