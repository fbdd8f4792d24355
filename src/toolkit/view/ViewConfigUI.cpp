/*
 * Sets fixed colours when the flag is true; false leaves the present colour alone and does not
 * bring back an earlier one.
 */
#include "toolkit/view/ViewConfigUI.h"

#include "platform/ui/Label.h"

namespace ViewConfigUI {

void setCommonBackgroundColor(View *view, bool common)
{
    if (view && common)
        view->setBackgroundColor(QColor::fromRgbF(235 / 255.0f, 235 / 255.0f, 241 / 255.0f, 1.0f));
}

void setCommonFontColorGray(View *view, bool gray)
{
    // The cast gives null for a null view too, so one test covers both cases.
    if (auto *label = qobject_cast<Label *>(view); label && gray)
        label->setTextColor(QColor::fromRgbF(82 / 255.0f, 83 / 255.0f, 84 / 255.0f, 1.0f));
}

} // namespace ViewConfigUI
