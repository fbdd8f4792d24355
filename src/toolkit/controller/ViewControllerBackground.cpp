/*
 * Builds the pictures that lie behind a screen and behind its navigation bar, and makes the bar
 * itself see-through. setupNavBackground slips a picture under the bar and then calls
 * setNavTranslucent, which clears the bar's own drawing so that the picture shows through. No
 * state is kept here: everything is set on the screen, its bar and the views around them.
 */
#include "toolkit/controller/ViewControllerBackground.h"

#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace ViewControllerBackground {

Image navBgImage(const ViewController *)
{
    return Image::named(QStringLiteral("com_navBg"));
}

Image backgroundImage(const ViewController *)
{
    return Image::named(QStringLiteral("com_background"));
}

ImageView *backgroundImageView(ViewController *controller)
{
    if (!controller)
        return nullptr;
    auto *view = new ImageView(controller->view()->bounds());
    view->setImage(backgroundImage(controller));
    return view;
}

void setupNavBackground(ViewController *controller)
{
    if (!controller)
        return;
    NavigationController *navigation = controller->navigationController();
    NavigationBar *bar = navigation ? navigation->navigationBar() : nullptr;
    // The picture becomes a sibling of the bar, so the bar needs a superview by now. Without one
    // the picture is skipped and just the translucent setup runs.
    if (bar && bar->superview()) {
        auto *picture = new ImageView(QRectF(0, 0, float(controller->view()->bounds().width()), 64));
        picture->setImage(navBgImage(controller));
        picture->setContentMode(View::ContentMode::ScaleAspectFill);
        picture->setClipsToBounds(true);
        // The picture is decoration, so it must not take touches.
        picture->setUserInteractionEnabled(false);
        bar->superview()->insertSubviewBelow(picture, bar);
    }
    setNavTranslucent(controller);
}

void setNavTranslucent(ViewController *controller)
{
    if (!controller)
        return;
    if (NavigationController *navigation = controller->navigationController()) {
        NavigationBar *bar = navigation->navigationBar();
        // QImage leaves new pixels uninitialised, so the single pixel has to be filled to be
        // really clear.
        QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        bar->setBackgroundImage(Image(clear), NavigationBar::BarMetrics::Default);
        bar->setShadowImage(Image());
        bar->setBarStyle(NavigationBar::BarStyle::Black);
        bar->setTranslucent(true);
    }
    controller->setEdgesForExtendedLayout(ViewController::EdgeTop);
    controller->setAutomaticallyAdjustsScrollViewInsets(false);
}

} // namespace ViewControllerBackground
