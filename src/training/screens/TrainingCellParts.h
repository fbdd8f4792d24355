#pragma once

#include "training/data/TrainingDetailModel.h"

#include <QColor>
#include <QRectF>

class KWCellObject;
class Label;
class View;

// What the class screens' cells share: their labels, the record a detail row carries and
// how a period is written.
namespace TrainingCellParts {

Label *label(const QRectF &frame, double fontSize, const QColor &colour);
// A white view, resizing with its row.
View *whiteBackground(const QRectF &frame);
// A dotted separator line.
View *dottedLine(const QRectF &frame);
// The record of a detail row; none for any other object.
TrainingDetailModel::Ptr detailOf(KWCellObject *object);
// "yyyy-MM-dd ~ yyyy-MM-dd"; a missing end stays empty.
QString dayPeriod(const QDateTime &begin, const QDateTime &end);
// "yyyy-MM-dd HH:mm", empty for no date.
QString minuteText(const QDateTime &date);
// Resizes a label to its text at its own width, at least `minHeight` high.
void fitHeight(Label *label, double minHeight);
// Resizes a label to its text on one line, keeping its height.
void fitWidth(Label *label);
// The picture a course's row shows until its own has loaded, or without one.
QString coursePlaceholder();

} // namespace TrainingCellParts
