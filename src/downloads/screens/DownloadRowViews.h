#pragma once

#include <QString>

class AttributedString;
class Button;
class ImageView;
class Label;
class QColor;
class View;

// Pieces the download rows and pages share: the cover thumbnail, the coloured size texts, the
// action buttons' two colours.
namespace DownloadRowViews {

// The cover's thumbnail (the "?154_154" address) through the image loader, "courses_pictures"
// until it arrives and when it fails.
void loadCover(ImageView *view, const QString &coverUrl);
// "12.5M" with the number in green.
AttributedString sizeText(qint64 bytes);
// "5.0 / 10.0M": what arrived in orange, the whole in green.
AttributedString progressText(qint64 downloaded, qint64 total);
// An enabled action button is green, a disabled one grey.
void setActionEnabled(Button *button, bool enabled);
QColor green();
QColor orange();
// A one-line label of the rows' font and colour.
Label *makeLabel(View *parent, double fontSize, const QColor &color);

} // namespace DownloadRowViews
