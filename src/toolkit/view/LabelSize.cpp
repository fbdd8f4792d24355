/*
 * Fits a label's height to a text at the label's present width. Width and font must be final
 * beforehand, since the height is computed once and does not follow later changes.
 */
#include "toolkit/view/LabelSize.h"

#include "platform/ui/Label.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

void setTextWithExtra(Label *label, const QString &text, double extra)
{
    if (!label)
        return;
    ViewMetrics::setHeight(label, LabelSize::sizeWithText(label, text).height() + extra);
    label->setText(text);
}

} // namespace

namespace LabelSize {

QSizeF sizeWithText(const Label *label, const QString &text)
{
    // The default QSizeF is an invalid size, not 0 by 0.
    if (!label)
        return {};
    const double width = label->frame().width();
    const QSizeF measured = Label::sizeWithFont(text, label->font(), QSizeF(width, 0), Label::LineBreakMode::TruncateTail);
    // The label's own width is returned, not the measured one, so a short text does not narrow it.
    return QSizeF(width, measured.height());
}

void setSmartText(Label *label, const QString &text)
{
    setTextWithExtra(label, text, 5);
}

void setSmartTextMinSize(Label *label, const QString &text)
{
    setTextWithExtra(label, text, 0);
}

} // namespace LabelSize
