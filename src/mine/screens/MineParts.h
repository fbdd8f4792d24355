#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class Label;
class View;

// What the incentive and store screens share: their labels, lines, the grey of their tables
// and how prices are written.
namespace MineParts {

// The list screens' table colour.
QColor tableBackground();
Label *label(const QRectF &frame, double fontSize, const QColor &colour, bool bold = false);
// A hairline across its row, resizing with it.
View *line(const QRectF &frame);
// A price in coins written the C way, with no decimals ("%.0f", so 12.6 reads 13), followed
// at once by the unit text.
QString priceText(double coins, const QString &unit);
// Resizes a label to its text at its own width, keeping at least `minHeight`.
void fitHeight(Label *label, double minHeight);
// Narrows `first` to its text and moves `next` to follow it `gap` points on, so that two
// labels read as one line.
void placeAfter(Label *first, Label *next, double gap);

} // namespace MineParts
