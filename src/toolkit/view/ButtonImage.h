#pragma once

#include "platform/ui/Button.h"

// Buttons made from pictures.
namespace ButtonImage {

// A button of the class, framed at the origin with the normal picture's size, with the
// pictures for the normal and the pressed state.
template<class T = Button>
T *buttonWithImage(const Image &image, const Image &highlightedImage)
{
    auto *button = new T(QRectF(QPointF(0, 0), image.size()));
    button->setImage(image, Control::Normal);
    button->setImage(highlightedImage, Control::Highlighted);
    return button;
}

// The action for a touch up inside.
void addTarget(Button *button, QObject *target, Control::Action action);

} // namespace ButtonImage
