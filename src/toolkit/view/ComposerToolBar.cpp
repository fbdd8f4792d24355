/*
 * Builds a bar with its buttons placed from left to right in the order of the tools.
 */
#include "toolkit/view/ComposerToolBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "toolkit/color/AppColor.h"

namespace ComposerToolBar {

View *make(const QRectF &frame, QObject *context, std::initializer_list<Tool> tools)
{
    auto *bar = new View(frame);
    bar->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f4f4f4")));
    double x = 10;
    for (const Tool &tool : tools) {
        // Left edges fall at 10, 60, 110 and so on, with gaps of 14 between buttons 36 wide.
        auto *button = new Button(QRectF(x, 4, 36, 36));
        button->setImage(Image::named(tool.image));
        button->setAccessibilityLabel(tool.title);
        // The action is copied into the lambda, because the list of tools need not outlive this
        // call.
        button->addTarget(context, Control::TouchUpInside, [action = tool.action](Control *) { action(); });
        bar->addSubview(button);
        x += 50;
    }
    return bar;
}

} // namespace ComposerToolBar
