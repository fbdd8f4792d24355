#pragma once

#include <QList>
#include <QVariantList>

class QObject;
class QUrl;
class VQPhoto;
class VQPhotoBrowser;

// What the viewers' entry points share: turning a caller's list into photos, and the options
// every entry point starts from.
namespace PhotoBrowserInputs {

// One photo per accepted input, in order: an address (QUrl) loads from there; a text is read
// as an address, a file address giving a photo of that file; a picture (QImage, or a
// QPixmap) is held as it is. Anything else is skipped. A text that is no address gives a
// photo that shows the failure picture.
QList<VQPhoto *> photosFromInputs(const QVariantList &inputs, QObject *parent);

// Action button on; arrows, ticks, grid and fixed bars off; fill zoom and swipe-to-dismiss
// on; the first photo current.
void applyDefaultOptions(VQPhotoBrowser *browser);

// The address of the 154 × 154 thumbnail of a picture on the server.
QUrl thumb154(const QUrl &url);

} // namespace PhotoBrowserInputs
