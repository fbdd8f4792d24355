#pragma once

class View;

// Putting the keyboard away from a view.
namespace ViewResignResponder {

// The first responder among the view's descendants (the view itself not tested), or none.
View *getFirstResponder(const View *view);
// Asks that first responder to resign.
void hideKeyBoard(const View *view);

} // namespace ViewResignResponder
