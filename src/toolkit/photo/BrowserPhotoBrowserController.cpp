/*
 * Adds single taps and failed loads to the delegate shared by the entry points, then installs it
 * on the viewer itself.
 */
#include "toolkit/photo/BrowserPhotoBrowserController.h"

BrowserPhotoBrowserController::BrowserPhotoBrowserController()
    : BrowserVQPhotoBrowser()
{
    Delegate delegate = entryDelegate();
    // m_reader is consulted when the tap comes, so a reader set after construction is still told.
    delegate.singleTapInPhotoBrowser = [this](VQPhotoBrowser *) {
        m_reader.tell(&ReaderDelegate::singleTapInPhotoBrowserController, this);
    };
    delegate.didFailedLoadPhotoAtIndex = [this](VQPhotoBrowser *, int index) {
        m_reader.tell(&ReaderDelegate::photoBrowserControllerDidFailedLoadPhotoAtIndex, this, index);
    };
    setDelegate(this, delegate);
}

BrowserPhotoBrowserController::~BrowserPhotoBrowserController() = default;
