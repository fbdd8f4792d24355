#pragma once

#include "toolkit/photo/BrowserVQPhotoBrowser.h"
#include "toolkit/photo/PhotoBrowserEntry.h"

#include <QVariantList>

// The entry point of the embedded photo viewer, for screens that keep their own bars: as
// PhotoBrowserController, and it also tells its reader of single taps and failed loads.
class BrowserPhotoBrowserController : public BrowserVQPhotoBrowser,
                                      public PhotoBrowserEntry<BrowserPhotoBrowserController>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPhotoBrowserController)

public:
    // Optional operations; an empty one does not answer.
    struct ReaderDelegate
    {
        // Without it, Done dismisses the viewer and the back button pops it.
        std::function<void(BrowserPhotoBrowserController *)> photoBrowserControllerDidFinishModalPresentation;
        // Only after a successful load.
        std::function<void(BrowserPhotoBrowserController *, int)> photoBrowserControllerDidLoadPhotoAtIndex;
        std::function<void(BrowserPhotoBrowserController *)> singleTapInPhotoBrowserController;
        std::function<void(BrowserPhotoBrowserController *, int)> photoBrowserControllerDidFailedLoadPhotoAtIndex;
    };

    BrowserPhotoBrowserController();
    ~BrowserPhotoBrowserController() override;

    // The reader's operations apply while `owner` lives.
    void setReaderDelete(QObject *owner, const ReaderDelegate &reader) { m_reader.set(owner, reader); }
    QObject *readerDelete() const { return m_reader.owner(); }

private:
    friend class PhotoBrowserEntry<BrowserPhotoBrowserController>;

    GuardedDelegate<ReaderDelegate> m_reader;
};
