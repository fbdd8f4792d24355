/*
 * Stacks the text, the buttons and the dialog's bottom edge in turn, each step reading the edge
 * the one before has just set.
 */
#include "toolkit/dialog/DialogFitting.h"

#include "platform/ui/Label.h"
#include "toolkit/view/LabelSize.h"
#include "toolkit/view/ViewMetrics.h"

namespace DialogFitting {

void fitBelow(View *dialog, Label *label, const QString &text, View *buttonsPanel)
{
    if (!dialog || !label || !buttonsPanel)
        return;
    LabelSize::setSmartText(label, text);
    ViewMetrics::setTop(buttonsPanel, ViewMetrics::bottom(label) + 5);
    ViewMetrics::setHeight(dialog, ViewMetrics::bottom(buttonsPanel));
}

} // namespace DialogFitting
