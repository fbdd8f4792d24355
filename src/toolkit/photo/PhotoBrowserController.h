#pragma once

#include "toolkit/photo/PhotoBrowserEntry.h"
#include "toolkit/photo/VQPhotoBrowser.h"

#include <QVariantList>

// The entry point of the full-screen photo viewer: give it addresses, file addresses or
// pictures (see PhotoBrowserInputs) and push it; it is its own data source and tells its
// reader when a photo loaded and when the user is done.
class PhotoBrowserController : public VQPhotoBrowser, public PhotoBrowserEntry<PhotoBrowserController>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhotoBrowserController)

public:
    // Optional operations; an empty one does not answer.
    struct ReaderDelegate
    {
        // Without it, Done dismisses the viewer and the back button pops it.
        std::function<void(PhotoBrowserController *)> photoBrowserControllerDidFinishModalPresentation;
        // Also after a failed load.
        std::function<void(PhotoBrowserController *, int)> photoBrowserControllerDidLoadPhotoAtIndex;
    };

    PhotoBrowserController();
    ~PhotoBrowserController() override;

    // The reader's operations apply while `owner` lives.
    void setReaderDelete(QObject *owner, const ReaderDelegate &reader) { m_reader.set(owner, reader); }
    QObject *readerDelete() const { return m_reader.owner(); }

private:
    friend class PhotoBrowserEntry<PhotoBrowserController>;

    GuardedDelegate<ReaderDelegate> m_reader;
};
