#pragma once

class Label;

// Points a label adds below every line of its text, the last one included, so that n lines
// measure n times what one line does (paragraph line spacing). 0 unless set.
namespace LabelLineSpacing {

double lineSpacing(const Label *label);
// Also redraws the label.
void setLineSpacing(Label *label, double spacing);

} // namespace LabelLineSpacing
