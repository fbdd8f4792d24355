#pragma once

#include <QString>

class Label;
class View;

// The composers' count of the characters still free, under their text: a clear footer 44
// points high with the count at its right, grey while the text fits and red once it is over.
namespace RestWordCounter {

// A new footer of that width; `counter` receives its label.
View *footer(double width, Label **counter);
// Shows `text` in the counter, red when `over`.
void show(Label *counter, const QString &text, bool over);

} // namespace RestWordCounter
