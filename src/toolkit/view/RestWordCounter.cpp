/*
 * Builds the footer once and hands its label back through an out parameter, so that the caller can
 * pass the label to show() whenever the text changes.
 */
#include "toolkit/view/RestWordCounter.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

namespace RestWordCounter {

View *footer(double width, Label **counter)
{
    auto *view = new View(QRectF(0, 0, width, 44));
    view->setBackgroundColor(Qt::transparent);
    // The label stops 20 points short of the footer's right edge: a width of 320 gives a label
    // from 0 to 300.
    auto *label = new Label(QRectF(0, 12, width - 20, 20));
    label->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(Font::systemFont(17));
    label->setBackgroundColor(Qt::transparent);
    view->addSubview(label);
    if (counter)
        *counter = label;
    return view;
}

void show(Label *counter, const QString &text, bool over)
{
    if (!counter)
        return;
    counter->setText(text);
    counter->setTextColor(AppColor::colorWithHexString(over ? QStringLiteral("#e84e4c") : QStringLiteral("#cdcdcd")));
}

} // namespace RestWordCounter
