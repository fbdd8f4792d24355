#pragma once

class Label;
class QString;
class View;

// The layout-file dialogs fit their height to their text: the label takes the text's
// height, the buttons follow 5 below it, and the panel ends where the buttons end.
namespace DialogFitting {

void fitBelow(View *dialog, Label *label, const QString &text, View *buttonsPanel);

} // namespace DialogFitting
