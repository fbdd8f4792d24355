#pragma once

#include <QList>
#include <QObject>

class QWidget;
class View;
class Window;

// Tab and Shift+Tab for the whole application: the focus moves through the controls of the
// front-most window that has any, in the order they are laid out (top to bottom, then left
// to right) and round again, whatever order the widgets were made in. A control counts when
// it takes focus by Tab and can be used now: shown, enabled, taking touches and not clipped
// away. An alert's window is in front, so the focus stays in the alert while it is up.
class KeyboardFocus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardFocus)

public:
    explicit KeyboardFocus(QObject *parent = nullptr);
    ~KeyboardFocus() override;

    static KeyboardFocus *instance();
    static void ensureInstalled();

    // The controls Tab goes through now, in order.
    static QList<QWidget *> chain();
    // Moves the focus to the next (or previous) control of the chain; false when it is empty.
    static bool moveFocus(bool forward);
    // Whether the focus is being moved by Tab or Shift+Tab right now. Qt gives the same
    // reasons when it hands the focus on by itself, off a widget being hidden.
    static bool isMovingByKey();
    // Why the focus last came to a widget: a person's click or Tab, or the program.
    static Qt::FocusReason lastFocusReason();

    // The text input `widget` belongs to (itself or the editor inside it), if any.
    static View *textInputOf(const QWidget *widget);
    // Whether focusing `widget` would begin editing a text input that is not being edited now:
    // a focus given back must not start what the user ended.
    static bool wouldBeginEditing(const QWidget *widget);

    // `control` was just used (tapped, pressed by a key or by an assistive tool), or a row of
    // the list `control` was: what a screen it opens gives the focus back to when it goes.
    static void noteUsed(QWidget *control);
    // A control made anew for the same thing (a bar's button for its item, made again each
    // time the bar shows the item) stands for `thing`, so that the focus can come back to
    // the new one when the old is gone.
    static void setStandsFor(QWidget *control, QObject *thing);
    static QObject *standsFor(const QWidget *control);

    // Whether the focus is drawn now: from a key press on, until the next pointer press.
    // A tap moves no focus, so a frame left on what the keyboard had reached would point
    // at something the user is no longer on.
    static bool isFocusShown();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void focusShownChanged(bool shown);
    // A key was pressed in the application's window, before it moves the focus: a screen
    // that hides its controls until a tap brings them back brings them back for a key too.
    void keyPressed();
    // A control (or a row of the list `control`) was used: see noteUsed.
    void used(QWidget *control);

private:
    void setFocusShown(bool shown);

    bool m_focusShown = true;
    Qt::FocusReason m_lastFocusReason = Qt::OtherFocusReason;
};
