#pragma once

#include <QSizeF>

class Label;
class QString;

// Labels whose height follows their text.
namespace LabelSize {

// The label's width and the height the text takes at that width in the label's font.
QSizeF sizeWithText(const Label *label, const QString &text);
// The label's height becomes the text's height plus 5, then the text is set.
void setSmartText(Label *label, const QString &text);
// The same without the 5 points.
void setSmartTextMinSize(Label *label, const QString &text);

} // namespace LabelSize
