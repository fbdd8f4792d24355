#pragma once

class Image;
class ImageView;
class ViewController;

// The screens' background pictures and the see-through navigation bar.
namespace ViewControllerBackground {

// "com_navBg".
Image navBgImage(const ViewController *controller);
// "com_background".
Image backgroundImage(const ViewController *controller);
// A new image view of the screen view's bounds showing backgroundImage; the caller adds it.
ImageView *backgroundImageView(ViewController *controller);
// Puts navBgImage behind the navigation bar (64 high, the screen's width), then
// setNavTranslucent.
void setupNavBackground(ViewController *controller);
// A clear bar without its line, black style, translucent; the screen lays out under the top
// bar only and adjusts no insets itself.
void setNavTranslucent(ViewController *controller);

} // namespace ViewControllerBackground
