#include "toolkit/photo/PhotoBrowserController.h"

#include "platform/controllers/NavigationController.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/photo/VQPhoto.h"

PhotoBrowserController::PhotoBrowserController()
    : VQPhotoBrowser()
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

PhotoBrowserController::~PhotoBrowserController() = default;

PhotoBrowserController *PhotoBrowserController::browserWithPhotos(const QVariantList &inputs)
{
    auto *browser = new PhotoBrowserController;
    browser->openPhotos(inputs);
    return browser;
}

void PhotoBrowserController::openPhotos(const QVariantList &inputs)
{
    qDeleteAll(m_photoItems);
    m_photoItems = PhotoBrowserInputs::photosFromInputs(inputs, this);
    PhotoBrowserInputs::applyDefaultOptions(this);
}
