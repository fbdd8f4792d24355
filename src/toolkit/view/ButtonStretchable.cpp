/*
 * Swaps a button's background pictures for resizable ones, one control state at a time; a state
 * without a picture is skipped.
 */
#include "toolkit/view/ButtonStretchable.h"

#include "platform/ui/Button.h"

#include <cmath>

namespace ButtonStretchable {

void setBackgroundImageStretchableForState(Button *button, unsigned state)
{
    if (!button)
        return;
    const Image image = button->backgroundImage(state);
    if (image.isNull())
        return;
    const QSizeF size = image.size();
    // A picture 41 wide and 31 high gets caps of 20 at the sides and 15 at top and bottom, which
    // leaves one column and one row to stretch.
    const double vertical = std::floor(float(size.height()) * 0.5f);
    const double horizontal = std::floor(float(size.width()) * 0.5f);
    button->setBackgroundImage(image.resizableImage(QMarginsF(horizontal, vertical, horizontal, vertical)), state);
}

void enableStretch(Button *button)
{
    setBackgroundImageStretchableForState(button, Control::Normal);
    setBackgroundImageStretchableForState(button, Control::Highlighted);
}

} // namespace ButtonStretchable
