/*
 * Opens a PDF through the PDF engine, draws its pages on white, and keeps page, bookmarks and last
 * opening for every file in one shared property list. withDocumentFilePath() must set the page
 * count and the digest before loadMetadata(), which finds the entry by digest and checks page
 * numbers against the count. The digest is taken from the file's content, so a renamed file keeps
 * its entry and identical copies share one. Pages count from 1 here and from 0 in the engine,
 * hence the page - 1 in each call.
 */
#include "platform/pdf/PdfFileDocument.h"

#include "platform/AppPaths.h"
#include "platform/PropertyList.h"
#include "platform/pdf/PdfEngine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString kPageKey = QStringLiteral("pageNumber");
const QString kBookmarksKey = QStringLiteral("bookmarks");
const QString kLastOpenKey = QStringLiteral("lastOpen");

// Empty when the file cannot be read; saveReaderDocument() then refuses to save.
QString digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The page laid on white, in place, which costs a fraction of painting it onto a new white
// picture. Over white, a premultiplied channel c of alpha a becomes c + (255 - a), which never
// exceeds 255 and so never carries into the next channel: one add per pixel, four pixels at a
// time where the processor has vector registers. The result is opaque, which also makes it
// cheaper to draw.
quint32 onPaper(quint32 pixel)
{
    const quint32 clear = 255u - (pixel >> 24);
    // For 0x80402010, clear is 127 (0x7f): the channels become 0xbf, 0x9f and 0x8f, and the result
    // is 0xffbf9f8f.
    return (pixel + clear * 0x00010101u) | 0xff000000u;
}

void layOnPaper(quint32 *pixels, qsizetype count)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    // A row of 10 pixels takes two rounds here and leaves the last two to the plain loop.
    for (; i + 4 <= count; i += 4) {
        auto *at = reinterpret_cast<__m128i *>(pixels + i);
        const __m128i pixel = _mm_loadu_si128(at);
        // ~pixel's top byte is 255 - a.
        const __m128i clear = _mm_srli_epi32(_mm_andnot_si128(pixel, opaque), 24);
        // Copies the value into the three colour bytes by shifts, the same as multiplying by
        // 0x00010101; SSE2 has no 32-bit low multiply.
        const __m128i grey = _mm_or_si128(clear, _mm_or_si128(_mm_slli_epi32(clear, 8), _mm_slli_epi32(clear, 16)));
        _mm_storeu_si128(at, _mm_or_si128(_mm_add_epi32(pixel, grey), opaque));
    }
#endif
    for (; i < count; ++i)
        pixels[i] = onPaper(pixels[i]);
}

QImage laidOnPaper(QImage image)
{
    // The single addition is right only for premultiplied channels, so other formats are converted
    // first.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // scanLine() detaches, so another holder of the same picture keeps its pixels unchanged.
    for (int y = 0; y < image.height(); ++y)
        layOnPaper(reinterpret_cast<quint32 *>(image.scanLine(y)), image.width());
    // Only the label changes: every alpha byte is already 0xff, as RGB32 expects.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QVariantMap readAll()
{
    const auto root = PropertyList::readFile(PdfFileDocument::metadataPath());
    return root ? root->toMap() : QVariantMap();
}

} // namespace

PdfFileDocument::~PdfFileDocument() = default;

QString PdfFileDocument::metadataPath()
{
    return AppPaths::documentsFile(QStringLiteral("PdfDocuments.plist"));
}

PdfFileDocument::Ptr PdfFileDocument::withDocumentFilePath(const QString &path, const QString &password)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return nullptr;
    PdfEngine *engine = PdfEngine::shared();
    std::shared_ptr<PdfPages> pdf = engine ? engine->open(info.absoluteFilePath(), password) : nullptr;
    if (!pdf || pdf->pageCount() < 1)
        return nullptr;
    Ptr document(new PdfFileDocument);
    document->m_pdf = std::move(pdf);
    document->m_path = info.absoluteFilePath();
    document->m_password = password;
    document->m_pageCount = document->m_pdf->pageCount();
    document->m_guid = digestOf(document->m_path);
    document->updateProperties();
    document->loadMetadata();
    return document;
}

QString PdfFileDocument::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void PdfFileDocument::updateProperties()
{
    const QFileInfo info(m_path);
    m_fileSize = info.exists() ? info.size() : 0;
    m_fileDate = info.lastModified();
}

void PdfFileDocument::loadMetadata()
{
    const QVariantMap facts = readAll().value(m_guid).toMap();
    bool ok = false;
    const int page = facts.value(kPageKey).toInt(&ok);
    // A stored page 40 in a file of 30 pages falls back to 1, not to 30.
    m_pageNumber = ok && page >= 1 && page <= m_pageCount ? page : 1;
    m_bookmarks.clear();
    for (const QVariant &mark : facts.value(kBookmarksKey).toList()) {
        const int number = mark.toInt(&ok);
        if (ok && number >= 1 && number <= m_pageCount)
            m_bookmarks.insert(number);
    }
    m_lastOpen = facts.value(kLastOpenKey).toDateTime();
}

bool PdfFileDocument::saveReaderDocument() const
{
    // Without a digest, all unreadable files would share one entry.
    if (m_guid.isEmpty())
        return false;
    // The list holds other files' entries too, so it is read afresh and only this file's entry is
    // replaced.
    QVariantMap all = readAll();
    QVariantList marks;
    QList<int> sorted = m_bookmarks.values();
    // The set has no stable order; sorting makes equal bookmarks save alike.
    std::sort(sorted.begin(), sorted.end());
    for (const int mark : sorted)
        marks.append(mark);
    QVariantMap facts{{kPageKey, m_pageNumber}, {kBookmarksKey, marks}};
    if (m_lastOpen.isValid())
        facts.insert(kLastOpenKey, m_lastOpen);
    all.insert(m_guid, facts);
    return PropertyList::writeFile(metadataPath(), all);
}

QSizeF PdfFileDocument::pagePointSize(int page) const
{
    if (!m_pdf || page < 1 || page > m_pageCount)
        return {};
    return m_pdf->pagePointSize(page - 1);
}

QSizeF PdfFileDocument::fittedPageSize(int page, const QSizeF &box) const
{
    const QSizeF points = pagePointSize(page);
    if (points.isEmpty() || box.isEmpty())
        return box;
    // A page of 612 by 792 points in a 600 by 600 box becomes about 463.6 by 600.
    return points.scaled(box, Qt::KeepAspectRatio);
}

QImage PdfFileDocument::renderPageTile(int page, const QSize &scaledSize, const QRect &clip) const
{
    if (!m_pdf || page < 1 || page > m_pageCount || scaledSize.isEmpty())
        return {};
    // A clip reaching past the page is cut to it; one wholly outside gives a null image.
    const QRect wanted = clip.intersected(QRect(QPoint(0, 0), scaledSize));
    if (wanted.isEmpty())
        return {};
    return m_pdf->renderTile(page - 1, scaledSize, wanted);
}

QImage PdfFileDocument::renderPage(int page, const QSize &pixels) const
{
    if (pixels.isEmpty())
        return {};
    // An unknown page gives a blank of the full requested size, while a failed drawing below gives
    // one of the fitted size.
    if (!m_pdf || page < 1 || page > m_pageCount) {
        QImage blank(pixels, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        return blank;
    }
    // A very narrow page may round to nothing: 10 by 2000 points in 50 by 50 pixels gives 0.25 by
    // 50, which is raised to 1 by 50.
    const QSize size = fittedPageSize(page, QSizeF(pixels)).toSize().expandedTo(QSize(1, 1));
    QImage image = m_pdf->render(page - 1, size);
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }
    // Pages without a background of their own are transparent: readers expect paper.
    if (image.hasAlphaChannel())
        return laidOnPaper(std::move(image));
    return image;
}
