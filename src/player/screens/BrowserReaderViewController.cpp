#include "player/screens/BrowserReaderViewController.h"

#include "platform/pdf/PdfPageBar.h"

BrowserReaderViewController::BrowserReaderViewController(const PdfFileDocument::Ptr &document, int readPageIdx,
                                                         QObject *parent)
    : ReaderViewController(document, readPageIdx, parent)
{
}

BrowserReaderViewController::~BrowserReaderViewController() = default;

BrowserReaderViewControllerDelegate *BrowserReaderViewController::browserDelegate() const
{
    return dynamic_cast<BrowserReaderViewControllerDelegate *>(delegate());
}

void BrowserReaderViewController::refactMe_SyncBarVisible(bool visible)
{
    m_barsVisible = visible;
    if (!mainToolbar() || !mainPagebar())
        return;
    mainPagebar()->setAlpha(visible ? 1 : 0);
    mainToolbar()->setAlpha(visible ? 1 : 0);
}

void BrowserReaderViewController::showBars()
{
    m_barsVisible = true;
    mainToolbar()->setAlpha(1);
    mainPagebar()->setAlpha(1);
    if (BrowserReaderViewControllerDelegate *d = browserDelegate())
        d->readerViewControllerShowBar(this, true);
}

void BrowserReaderViewController::hideBars()
{
    m_barsVisible = false;
    mainToolbar()->setAlpha(0);
    mainPagebar()->setAlpha(0);
    if (BrowserReaderViewControllerDelegate *d = browserDelegate())
        d->readerViewControllerShowBar(this, false);
}

void BrowserReaderViewController::downloadDidFinish()
{
    updateDocumentAtIndex(1);
}

void BrowserReaderViewController::downloadDidFail()
{
    if (BrowserReaderViewControllerDelegate *d = browserDelegate())
        d->didFailedDownloadInReaderViewController(this);
}

void BrowserReaderViewController::updateDocumentAtIndex(int page)
{
    // The document the download opened; the creation step applies to it now.
    const PdfFileDocument::Ptr opened = document();
    setupData(opened, page);
    setupUI();
    // The browser's bars may have faded while the file came: a tap on the page brings them
    // back only when its own bars know they are gone.
    refactMe_SyncBarVisible(m_barsVisible);
    refitAfterSize();
    showDocumentSoon();
}
