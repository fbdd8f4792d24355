#pragma once

class QObject;
class QWidget;

// What assistive tools (screen readers) are told about the platform's views: each kind of
// view reports the role of what it is, its text as its name and, where it can be tapped, a
// press action that taps it. Buttons are push buttons, text fields editable texts (one object
// each, the line edit inside is not told apart; a password field never gives its text away),
// labels static texts, table and collection views lists of rows and items, alerts alert
// messages and action sheets dialogs, the tab bar a list of page tabs, the message box an
// alert and banners notifications. A view with a tap of its own and a name is a button.
//
// A view is told as showing only while a person can see it: not while it or a view around it
// is hidden or faded out, nor while an opaque sibling above (a screen presented over it)
// covers it whole.
namespace AccessibleViews {

// Registers the views' accessibility factory with Qt once; views call it when made.
void ensureInstalled();

// Whether assistive tools are told of the focus on `object` now: a view's focus is told where
// a person sees it, once it has settled there (a turn after it moved); Qt's word of the focus
// leaving a view, or landing on a view of a screen being covered, is not passed on.
bool tellsOfFocusOn(const QObject *object);

// A view drawn as a dialog's panel (not an `AlertView`) is told to assistive tools as an alert,
// named after its first label. Call when the view is made, as for a notification.
void markAsAlert(QWidget *panel);
// A view drawn only to be looked at (a rule, a row's arrow or tick) is not told to assistive
// tools: what it shows belongs to the view around it. Call when the view is made.
void markAsDecoration(QWidget *view);
// The application's window is told as its frame, named by the product (its window title)
// and the title of the screen in front. Call when the window is made.
void markAsMainWindow(QWidget *window);
// A row of buttons that switches pages is told as a list of page tabs, each button a page
// tab, selected while the button is. Call when the view is made.
void markAsTabList(QWidget *bar);
// Whether the view is a list of page tabs made of buttons: marked so, or the tab bar.
bool isTabList(const QWidget *view);
// A banner sliding over the screen is told as a notification, named by its text. Call when
// the view is made: assistive tools keep what they were told a view is.
void markAsNotification(QWidget *banner);

// Tells assistive tools that `view` (an alert, a message box, a banner) shows a message to
// be read out now.
void announce(QWidget *view);

// A row or a header whose tap opens or closes what is under it: told as expandable and as
// expanded or collapsed.
void setExpanded(QWidget *view, bool expanded);
// Neither expandable nor expanded any more (a reused row that now shows a leaf).
void clearExpanded(QWidget *view);

// The editor inside a text input took the keyboard focus: assistive tools are told that the
// input, the one object they know, has it.
void editorFocused(QWidget *input);

// The keyboard's frame moved onto a row of a list or an item of a grid (`item`, which holds
// the frame): assistive tools are told that the row has the focus, after the list's own
// focus when the list has just taken it.
void itemFocused(QWidget *item);

// The selected tab of a list of page tabs changed: assistive tools hear the tab that is
// selected now and the one that no longer is (-1 or null: none). By the index among the tab
// list's accessible children (a segmented control's segments), or by the tabs' views.
void tabSelectionMoved(QWidget *list, int before, int now);
void tabSelectionMoved(QWidget *before, QWidget *now);

// The value of an adjustable view (a slider, a rating) changed: a reader hears the new one.
void valueChanged(QWidget *view);

// A view was faded in from nothing or out to nothing.
void fadedInOrOut(QWidget *view, bool showing);

} // namespace AccessibleViews
