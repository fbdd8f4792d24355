#pragma once

#include <QString>

class Label;
class TableViewCell;

// The empty-state rows' look: a white row with a picture and a line of grey text.
namespace NoDataRowParts {

// Builds the row into the cell and answers its text label.
Label *build(TableViewCell *cell, double rowHeight, const QString &picture, const QString &text);

} // namespace NoDataRowParts
