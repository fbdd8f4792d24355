/*
 * Replaces the tap, timer and load-finished steps of VQPhotoBrowser, so that the host keeps its
 * bars and a finished load ends in one of two delegate calls.
 */
#include "toolkit/photo/BrowserVQPhotoBrowser.h"

#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQZoomingScrollView.h"

BrowserVQPhotoBrowser::BrowserVQPhotoBrowser()
    : VQPhotoBrowser()
{
}

BrowserVQPhotoBrowser::BrowserVQPhotoBrowser(const QList<VQPhoto *> &photos)
    : VQPhotoBrowser(photos)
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
    // A null underlying image is what marks a failed load; that branch neither loads the
    // neighbours nor updates the navigation.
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
