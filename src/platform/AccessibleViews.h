#pragma once

class QWidget;

// What assistive tools (screen readers) are told about the platform's views: each kind of
// view reports the role of what it is, its text as its name and, where it can be tapped, a
// press action that taps it. Buttons are push buttons, text fields editable texts (a
// password field never gives its text away), labels static texts, table views lists of
// rows, alerts alert messages and action sheets dialogs, the tab bar a list of page tabs.
namespace AccessibleViews {

// Registers the views' accessibility factory with Qt once; views call it when made.
void ensureInstalled();

// A view drawn as a dialog's panel (not an `AlertView`) is told to assistive tools as an alert,
// named after its first label. Call before the view is shown.
void markAsAlert(QWidget *panel);

} // namespace AccessibleViews
