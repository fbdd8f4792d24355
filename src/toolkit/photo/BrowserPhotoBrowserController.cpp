#include "toolkit/photo/BrowserPhotoBrowserController.h"

#include "platform/controllers/NavigationController.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/photo/VQPhoto.h"

BrowserPhotoBrowserController::BrowserPhotoBrowserController()
    : BrowserVQPhotoBrowser()
{
    Delegate delegate;
    delegate.numberOfPhotosInPhotoBrowser = [this](VQPhotoBrowser *) { return int(m_photoItems.size()); };
    delegate.photoAtIndex = [this](VQPhotoBrowser *, int index) { return m_photoItems.value(index); };
    delegate.isPhotoSelectedAtIndex = [](VQPhotoBrowser *, int) { return false; };
    delegate.photoAtIndexSelectedChanged = [](VQPhotoBrowser *, int, bool) {};
    delegate.didDisplayPhotoAtIndex = [](VQPhotoBrowser *, int) {};
    delegate.didLoadPhotoAtIndex = [this](VQPhotoBrowser *, int index) {
        m_reader.tell(&ReaderDelegate::photoBrowserControllerDidLoadPhotoAtIndex, this, index);
    };
    delegate.singleTapInPhotoBrowser = [this](VQPhotoBrowser *) {
        m_reader.tell(&ReaderDelegate::singleTapInPhotoBrowserController, this);
    };
    delegate.didFailedLoadPhotoAtIndex = [this](VQPhotoBrowser *, int index) {
        m_reader.tell(&ReaderDelegate::photoBrowserControllerDidFailedLoadPhotoAtIndex, this, index);
    };
    delegate.photoBrowserDidFinishModalPresentation = [this](VQPhotoBrowser *) {
        if (m_reader.answers(&ReaderDelegate::photoBrowserControllerDidFinishModalPresentation)) {
            m_reader.tell(&ReaderDelegate::photoBrowserControllerDidFinishModalPresentation, this);
            return;
        }
        NavigationController *navigation = navigationController();
        if (!navigation || navigation->viewControllers().value(0) == this)
            dismissViewControllerAnimated(true);
        else
            navigation->popViewControllerAnimated(true);
    };
    setDelegate(this, delegate);
}

BrowserPhotoBrowserController::~BrowserPhotoBrowserController() = default;

BrowserPhotoBrowserController *BrowserPhotoBrowserController::browserWithPhotos(const QVariantList &inputs)
{
    auto *browser = new BrowserPhotoBrowserController;
    browser->openPhotos(inputs);
    return browser;
}

void BrowserPhotoBrowserController::openPhotos(const QVariantList &inputs)
{
    qDeleteAll(m_photoItems);
    m_photoItems = PhotoBrowserInputs::photosFromInputs(inputs, this);
    PhotoBrowserInputs::applyDefaultOptions(this);
}
