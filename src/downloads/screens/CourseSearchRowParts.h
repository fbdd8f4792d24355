#pragma once

#include <QString>

class ImageView;
class Label;
class View;

// The parts every small row of the course search draws alike: a white background inset from
// the grey table, its text and the divider under it.
namespace CourseSearchRowParts {

inline constexpr double rowInset = 10;

View *makeCornerBackground(View *contentView, double height);
Label *makeRowLabel(View *contentView, const QString &text, double height);
ImageView *makeBottomLine(View *contentView, double height);
// Fits the parts to the row's width.
void layoutRow(View *contentView, View *background, Label *label, ImageView *line);
Label *makeHeaderLabel(View *contentView, const QString &text, double height);

} // namespace CourseSearchRowParts
