#pragma once

#include "platform/controllers/NavigationController.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQPhotoBrowser.h"

#include <QList>
#include <QVariantList>

// What the viewers' entry points have in common: opening a caller's list, holding the photos
// and thumbnails, and the delegate that serves those photos and passes loads and the end of
// the presentation on to the reader. `Controller` is the entry point itself (a VQPhotoBrowser
// with a nested ReaderDelegate and an `m_reader` this class may reach).
template<class Controller>
class PhotoBrowserEntry
{
public:
    static Controller *browserWithPhotos(const QVariantList &inputs)
    {
        auto *browser = new Controller;
        browser->openPhotos(inputs);
        return browser;
    }

    // Replaces the photos and starts again from the entry point's options.
    void openPhotos(const QVariantList &inputs)
    {
        qDeleteAll(m_photoItems);
        m_photoItems = PhotoBrowserInputs::photosFromInputs(inputs, self());
        PhotoBrowserInputs::applyDefaultOptions(self());
    }

    QList<VQPhoto *> photos() const { return m_photoItems; }
    void setPhotos(const QList<VQPhoto *> &photos) { m_photoItems = photos; }
    QList<VQPhoto *> thumbs() const { return m_thumbs; }
    void setThumbs(const QList<VQPhoto *> &thumbs) { m_thumbs = thumbs; }

protected:
    PhotoBrowserEntry() = default;
    ~PhotoBrowserEntry() = default;

    // Nothing is selectable; without a reader that finishes the presentation itself, Done
    // dismisses the viewer when it is the root of its stack and pops it otherwise.
    VQPhotoBrowser::Delegate entryDelegate()
    {
        using Reader = typename Controller::ReaderDelegate;
        Controller *controller = self();
        VQPhotoBrowser::Delegate delegate;
        delegate.numberOfPhotosInPhotoBrowser = [this](VQPhotoBrowser *) { return int(m_photoItems.size()); };
        delegate.photoAtIndex = [this](VQPhotoBrowser *, int index) { return m_photoItems.value(index); };
        delegate.isPhotoSelectedAtIndex = [](VQPhotoBrowser *, int) { return false; };
        delegate.photoAtIndexSelectedChanged = [](VQPhotoBrowser *, int, bool) {};
        delegate.didDisplayPhotoAtIndex = [](VQPhotoBrowser *, int) {};
        delegate.didLoadPhotoAtIndex = [controller](VQPhotoBrowser *, int index) {
            controller->m_reader.tell(&Reader::photoBrowserControllerDidLoadPhotoAtIndex, controller, index);
        };
        delegate.photoBrowserDidFinishModalPresentation = [controller](VQPhotoBrowser *) {
            if (controller->m_reader.answers(&Reader::photoBrowserControllerDidFinishModalPresentation)) {
                controller->m_reader.tell(&Reader::photoBrowserControllerDidFinishModalPresentation, controller);
                return;
            }
            NavigationController *navigation = controller->navigationController();
            if (!navigation || navigation->viewControllers().value(0) == controller)
                controller->dismissViewControllerAnimated(true);
            else
                navigation->popViewControllerAnimated(true);
        };
        return delegate;
    }

private:
    Controller *self() { return static_cast<Controller *>(this); }

    QList<VQPhoto *> m_photoItems;
    QList<VQPhoto *> m_thumbs;
};
