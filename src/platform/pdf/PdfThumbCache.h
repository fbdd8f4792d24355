#pragma once

#include <QCache>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

// Small pictures of pages, kept in memory by document id, page and size, so that a page
// comes up at once as a thumbnail while its full picture renders. Main thread only.
class PdfThumbCache final
{
public:
    static PdfThumbCache *shared();

    // The side, in pixels, of the box a page view's first picture is fitted into.
    static constexpr int kPageThumbSide = 160;

    QImage thumb(const QString &guid, int page, const QSize &size) const;
    void store(const QString &guid, int page, const QSize &size, const QImage &image);
    // The document is in use: its pictures are kept when others are trimmed.
    void touchCacheWithGUID(const QString &guid);
    bool isInUse(const QString &guid) const { return m_inUse.contains(guid); }
    // Empties the memory cache.
    void removeAllObjects();
    int count() const { return int(m_images.count()); }

private:
    PdfThumbCache();
    static QString keyOf(const QString &guid, int page, const QSize &size);

    QCache<QString, QImage> m_images;
    QSet<QString> m_inUse;
};
