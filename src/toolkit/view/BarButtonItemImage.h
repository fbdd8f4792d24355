#pragma once

#include "platform/ui/Control.h"

class BarButtonItem;
class Image;
class QColor;
class QFont;
class QString;

// Bar items made from pictures.
namespace BarButtonItemImage {

// An item whose view is a picture button with the target and action.
BarButtonItem *barItemWithImage(const Image &image, const Image &highlightImage, QObject *target,
                                Control::Action action);
// Adds a title beside the picture of the item's button, widening the button by the title's
// width and 5 points.
void appendTitle(BarButtonItem *item, const QString &title, const QFont &font, const QColor &titleColor);

} // namespace BarButtonItemImage
