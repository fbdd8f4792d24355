/*
 * Builds a back item around a button that takes the size of its picture and runs the caller's
 * closure on a tap.
 */
#include "toolkit/controller/BarButtonItemCommonBack.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"


namespace BarButtonItemCommonBack {

Image backImage(bool pressed)
{
    const Image image = Image::named(pressed ? QStringLiteral("btn_back_off") : QStringLiteral("btn_back_on"));
    // Drawn the size of the bundle's picture when the bundle lacks it.
    return image.isNull() ? Image::backChevron(QSize(24, 40), 4, 2.0) : image;
}

BarButtonItem *barButtonCommonBackWithTarget(QObject *target, std::function<void()> action)
{
    const Image image = backImage(false);
    auto *button = new Button(QRectF(QPointF(0, 0), image.size()));
    button->setImage(image);
    button->setImage(image, Control::Highlighted);
    button->setAccessibilityLabel(QStringLiteral("返回"));
    NavigationBar::markAsBack(button);
    button->addTarget(target, Control::TouchUpInside, [action = std::move(action)](Control *) {
        // Calling an empty std::function throws, so a back item made without an action ignores the
        // tap.
        if (action)
            action();
    });
    // The button is handed to the item, which is the caller's to install.
    return new BarButtonItem(button);
}

} // namespace BarButtonItemCommonBack
