/*
 * Registers an action for a touch up inside; a null button is ignored.
 */
#include "toolkit/view/ButtonImage.h"

namespace ButtonImage {

void addTarget(Button *button, QObject *target, Control::Action action)
{
    if (button)
        button->addTarget(target, Control::TouchUpInside, std::move(action));
}

} // namespace ButtonImage
