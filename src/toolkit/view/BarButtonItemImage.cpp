/*
 * Wraps a picture button in a bar item and can later give that button a title. The button becomes
 * the item's custom view, which is where appendTitle looks for it.
 */
#include "toolkit/view/BarButtonItemImage.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "toolkit/view/ButtonImage.h"
#include "toolkit/view/ViewMetrics.h"

namespace BarButtonItemImage {

BarButtonItem *barItemWithImage(const Image &image, const Image &highlightImage, QObject *target,
                                Control::Action action)
{
    Button *button = ButtonImage::buttonWithImage(image, highlightImage);
    ButtonImage::addTarget(button, target, std::move(action));
    return new BarButtonItem(button);
}

void appendTitle(BarButtonItem *item, const QString &title, const QFont &font, const QColor &titleColor)
{
    // An item that is null or whose custom view is no Button stays unchanged.
    auto *button = item ? qobject_cast<Button *>(item->customView()) : nullptr;
    if (!button)
        return;
    button->setTitle(title, Control::Normal);
    button->titleLabel()->setFont(font);
    button->setTitleColor(titleColor, Control::Normal);
    // The title is measured within a width of 200. A title 40 wide takes a button of 24 to 24 + 40
    // + 5 = 69.
    const QSizeF titleSize = Label::sizeWithFont(title, font, QSizeF(200, ViewMetrics::height(button)));
    ViewMetrics::setWidth(button, ViewMetrics::width(button) + titleSize.width() + 5);
    button->setTitleEdgeInsets(QMarginsF(5, 0, 0, 0));
}

} // namespace BarButtonItemImage
