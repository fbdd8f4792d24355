#pragma once

#include <QRectF>
#include <QString>

class Button;
class Label;
class View;

// The look the dialogs' layouts share: white rounded panels, dark texts and plain buttons
// whose title is also their accessible name.
namespace DialogParts {

View *panel(const QRectF &frame);
// Wraps and centres its text unless told to keep it on the left.
Label *label(const QRectF &frame, const QString &text, double fontSize, bool bold = false, bool centred = true);
// `emphasised` titles are green, others grey.
Button *button(const QRectF &frame, const QString &title, bool emphasised);
// A hairline in the panels' rule colour.
View *rule(const QRectF &frame);

} // namespace DialogParts
