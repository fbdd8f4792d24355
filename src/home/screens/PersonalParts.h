#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class Label;
class View;

// What the personal pages (profile, settings, feedback, the drawer menu) share: the grey of
// their tables, their labels and lines.
namespace PersonalParts {

// The tables' colour, red 235, green 235, blue 241.
QColor tableBackground();
QColor darkText();
QColor greyText();
Label *label(const QRectF &frame, double fontSize, const QColor &colour);
// A right-aligned value label, resizing with its row.
Label *valueLabel(const QRectF &frame);
// A hairline across its row, resizing with it.
View *line(const QRectF &frame);
// The logged-in user's id in decimal; empty when nobody is logged in or the id is unknown.
QString currentUserIdText();

} // namespace PersonalParts
