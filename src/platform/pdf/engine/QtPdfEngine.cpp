/*
 * Puts QPdfDocument behind the PdfPages interface and hands out the engine through one exported C
 * function. Each successful open gives a shared object that owns its document until the last
 * holder lets go.
 */
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QRect>
#include <QThread>

namespace {

class QtPdfPages final : public PdfPages
{
public:
    explicit QtPdfPages(QPdfDocument *pdf)
        : m_pdf(pdf)
    {
    }

    ~QtPdfPages() override
    {
        // The document goes on the thread it was made on, even when a worker's render held it
        // last.
        if (QThread::currentThread() == m_pdf->thread() || !QCoreApplication::instance())
            delete m_pdf;
        else
            m_pdf->deleteLater();
    }

    int pageCount() const override { return m_pdf->pageCount(); }
    QSizeF pagePointSize(int index) const override { return m_pdf->pagePointSize(index); }
    QImage render(int index, const QSize &size) const override { return m_pdf->render(index, size); }

    // The clip is measured in pixels of the whole page scaled to scaledSize. With a page scaled to
    // 2000 by 3000, a clip of 512 by 512 at (512, 0) gives a 512 by 512 image of that part alone.
    QImage renderTile(int index, const QSize &scaledSize, const QRect &clip) const override
    {
        QPdfDocumentRenderOptions options;
        options.setScaledSize(scaledSize);
        options.setScaledClipRect(clip);
        return m_pdf->render(index, clip.size(), options);
    }

private:
    QPdfDocument *m_pdf;
};

class QtPdfEngine final : public PdfEngine
{
public:
    std::shared_ptr<PdfPages> open(const QString &path, const QString &password) override
    {
        auto *pdf = new QPdfDocument;
        // Owns the document from here, whatever happens next.
        auto pages = std::make_shared<QtPdfPages>(pdf);
        // The password has to be in place before load, which needs it to open an encrypted file.
        if (!password.isEmpty())
            pdf->setPassword(password);
        if (pdf->load(path) != QPdfDocument::Error::None)
            return nullptr;
        return pages;
    }
};

} // namespace

// The C linkage keeps the exported name unmangled. The engine is a static, so callers must not
// delete it.
extern "C" Q_DECL_EXPORT PdfEngine *lumoraPdfEngine()
{
    static QtPdfEngine engine;
    return &engine;
}
