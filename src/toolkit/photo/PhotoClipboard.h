#pragma once

#include <QString>

class QImage;

// The clipboard as the photo viewers use it.
namespace PhotoClipboard {

// Puts the picture on the clipboard as PNG ("image/png"), with `text` beside it when that is
// not blank; false for a null picture.
bool copyImage(const QImage &image, const QString &text = {});
// Puts the text on the clipboard as plain text; false for a blank text.
bool copyText(const QString &text);

} // namespace PhotoClipboard
