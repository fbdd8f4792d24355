#pragma once

#include "platform/ui/Image.h"

class ImageView;
class View;

// A picture behind a view's subviews, in an image view made for it.
namespace ViewBackground {

// Remembers the picture and shows it tiled.
void setBackgroundImage(View *view, const Image &image);
// Mode 0 tiles the picture, 1 stretches it; another mode leaves the image view as it is.
// The image view goes behind every subview; the picture is remembered.
void setBackgroundImage(View *view, const Image &image, int fileMode);
Image backgroundImage(const View *view);
// Made on first use with the view's bounds at that moment, and keeping that frame.
ImageView *bgImageView(View *view);
void setBgImageView(View *view, ImageView *imageView);

} // namespace ViewBackground
