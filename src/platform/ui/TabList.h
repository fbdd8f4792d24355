#pragma once

class Control;
class QWidget;

// The tabs of a list of page tabs made of buttons (the tab bar, a screen's row of tabs), as the
// keyboard goes through them: the arrows move from tab to tab, choosing each, and a list comes
// into reach on the tab that is chosen.
namespace TabList {

// Whether `control` is a tab of such a list.
bool isTab(const QWidget *control);
// The chosen tab of the list `tab` belongs to; `tab` itself when none is.
Control *chosenTab(Control *tab);
// The usable tab `step` places to the right (left when negative) of `tab`, in the order the
// tabs are laid out; null past the ends.
Control *tabBeside(const Control *tab, int step);

} // namespace TabList
