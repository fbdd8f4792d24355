#pragma once

#include <memory>

class QImage;
class QRect;
class QSize;
class QSizeF;
class QString;

// The pages of one PDF file as the PDF engine reads them. Pages count from 0 here. Rendering
// may run on any thread.
class PdfPages
{
public:
    virtual ~PdfPages() = default;

    virtual int pageCount() const = 0;
    virtual QSizeF pagePointSize(int index) const = 0;
    // The page drawn at `size` pixels; null when the engine cannot draw it.
    virtual QImage render(int index, const QSize &size) const = 0;
    // The part `clip` of the page drawn at `scaledSize` pixels.
    virtual QImage renderTile(int index, const QSize &scaledSize, const QRect &clip) const = 0;
};

// The PDF engine, in a module of its own (libplatform_pdf) loaded when the first PDF file is
// opened, so that a start that shows none maps none of it.
class PdfEngine
{
public:
    virtual ~PdfEngine() = default;

    // The file's pages; null when it is no PDF or refuses the password.
    virtual std::shared_ptr<PdfPages> open(const QString &path, const QString &password) = 0;

    // The engine, loaded at the first call (from any thread); null when it cannot be loaded.
    static PdfEngine *shared();
    // The engine's library, for ModuleLoader.
    static constexpr const char *library = "platform_pdf";
};
