#pragma once

#include "toolkit/photo/BrowserVQPhotoBrowser.h"

#include <QVariantList>

// The entry point of the embedded photo viewer, for screens that keep their own bars: as
// PhotoBrowserController, and it also tells its reader of single taps and failed loads.
class BrowserPhotoBrowserController : public BrowserVQPhotoBrowser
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

    static BrowserPhotoBrowserController *browserWithPhotos(const QVariantList &inputs);
    // Replaces the photos and starts again from the entry point's options.
    void openPhotos(const QVariantList &inputs);

    // The reader's operations apply while `owner` lives.
    void setReaderDelete(QObject *owner, const ReaderDelegate &reader) { m_reader.set(owner, reader); }
    QObject *readerDelete() const { return m_reader.owner(); }

    QList<VQPhoto *> photos() const { return m_photoItems; }
    void setPhotos(const QList<VQPhoto *> &photos) { m_photoItems = photos; }
    QList<VQPhoto *> thumbs() const { return m_thumbs; }
    void setThumbs(const QList<VQPhoto *> &thumbs) { m_thumbs = thumbs; }

private:
    GuardedDelegate<ReaderDelegate> m_reader;
    QList<VQPhoto *> m_photoItems;
    QList<VQPhoto *> m_thumbs;
};
