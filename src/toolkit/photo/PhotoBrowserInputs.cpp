/*
 * Turns a mixed list into photos according to the type stored in each value, sets a viewer's
 * starting options and derives thumbnail addresses.
 */
#include "toolkit/photo/PhotoBrowserInputs.h"

#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQPhotoBrowser.h"

#include <QImage>
#include <QPixmap>
#include <QUrl>

namespace PhotoBrowserInputs {

QList<VQPhoto *> photosFromInputs(const QVariantList &inputs, QObject *parent)
{
    QList<VQPhoto *> photos;
    for (const QVariant &input : inputs) {
        switch (input.typeId()) {
        case QMetaType::QUrl:
            photos.append(VQPhoto::photoWithURL(input.toUrl(), parent));
            break;
        case QMetaType::QString: {
            // A file address also counts as valid, so it has to be tested first or it would be
            // treated as one to load from a server. An empty text still gets a photo, without a
            // source, and so keeps its place in the list.
            const QUrl url(input.toString());
            if (url.isLocalFile())
                photos.append(VQPhoto::photoWithFile(url.toLocalFile(), parent));
            else if (url.isValid() && !url.isEmpty())
                photos.append(VQPhoto::photoWithURL(url, parent));
            else
                photos.append(VQPhoto::photoWithoutSource(parent));
            break;
        }
        case QMetaType::QImage:
            photos.append(VQPhoto::photoWithImage(Image(input.value<QImage>()), parent));
            break;
        case QMetaType::QPixmap:
            photos.append(VQPhoto::photoWithImage(Image(input.value<QPixmap>().toImage()), parent));
            break;
        // A skipped input moves the later ones up: from a text, a number and a QImage, the picture
        // becomes photo 1, not 2.
        default:
            break;
        }
    }
    return photos;
}

void applyDefaultOptions(VQPhotoBrowser *browser)
{
    browser->setDisplayActionButton(true);
    browser->setDisplayNavArrows(false);
    browser->setDisplaySelectionButtons(false);
    browser->setAlwaysShowControls(false);
    browser->setZoomPhotosToFill(true);
    browser->setWantsFullScreenLayout(true);
    browser->setEnableGrid(false);
    browser->setStartOnGrid(false);
    browser->setEnableSwipeToDismiss(true);
    // openPhotos calls this after replacing the photos, so the index refers to the new list.
    browser->setCurrentPhotoIndex(0);
}

QUrl thumb154(const QUrl &url)
{
    // The size goes on as the query: a.png becomes a.png?154_154.
    return QUrl(url.toString() + QStringLiteral("?154_154"));
}

} // namespace PhotoBrowserInputs
