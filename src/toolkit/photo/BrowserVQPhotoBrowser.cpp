#include "toolkit/photo/BrowserVQPhotoBrowser.h"

#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQZoomingScrollView.h"

BrowserVQPhotoBrowser::BrowserVQPhotoBrowser(QObject *parent)
    : VQPhotoBrowser(parent)
{
}

BrowserVQPhotoBrowser::BrowserVQPhotoBrowser(const QList<VQPhoto *> &photos, QObject *parent)
    : VQPhotoBrowser(photos, parent)
{
}

BrowserVQPhotoBrowser::~BrowserVQPhotoBrowser() = default;

void BrowserVQPhotoBrowser::toggleControls()
{
    delegateRef().tell(&Delegate::singleTapInPhotoBrowser, this);
}

void BrowserVQPhotoBrowser::hideControlsAfterDelay()
{
}

void BrowserVQPhotoBrowser::photoDidFinishLoading(VQZoomingScrollView *page, VQPhoto *photo)
{
    const int index = page->index();
    if (!photo->underlyingImage().isNull()) {
        page->displayImage();
        loadAdjacentPhotosIfNecessary(photo);
        delegateRef().tell(&Delegate::didLoadPhotoAtIndex, this, index);
        updateNavigation();
    } else {
        page->displayImageFailure();
        delegateRef().tell(&Delegate::didFailedLoadPhotoAtIndex, this, index);
    }
}
