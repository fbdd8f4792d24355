#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

#include <functional>

// A view that turns touches into events for its targets: touch down, touch up inside, value
// changed and the like. A disabled control (QWidget::setEnabled) takes no touches.
//
// Controls take the keyboard focus by Tab (not by a click, which leaves the focus in the
// text being edited); the focused control is ringed, and Space or Return acts on it as a tap.
class Control : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Control)

public:
    enum Event : unsigned {
        TouchDown = 1u << 0,
        TouchDownRepeat = 1u << 1,
        TouchDragInside = 1u << 2,
        TouchDragOutside = 1u << 3,
        TouchDragEnter = 1u << 4,
        TouchDragExit = 1u << 5,
        TouchUpInside = 1u << 6,
        TouchUpOutside = 1u << 7,
        TouchCancel = 1u << 8,
        ValueChanged = 1u << 12,
        EditingDidBegin = 1u << 16,
        EditingChanged = 1u << 17,
        EditingDidEnd = 1u << 18,
        EditingDidEndOnExit = 1u << 19,
        AllEvents = 0xFFFFFFFFu,
    };
    enum StateFlag : unsigned { Normal = 0, Highlighted = 1u << 0, Disabled = 1u << 1, Selected = 1u << 2 };

    using Action = std::function<void(Control *)>;

    // Touches that end this far outside still count as inside.
    static constexpr double touchSlop = 70;

    explicit Control(const QRectF &frame = QRectF());
    ~Control() override;

    // An action with a target runs only while the target lives; one without runs always.
    void addTarget(QObject *target, unsigned events, Action action);
    // Removes the target's actions for the events; a null target removes every action.
    void removeTarget(QObject *target, unsigned events = AllEvents);
    void sendActionsForControlEvents(unsigned events);
    // A tap from the keyboard or an assistive tool: touch down, then touch up inside. Nothing
    // happens while the control is disabled or does not take touches.
    virtual void activate();
    // Whether the control can be used now: enabled, and it and the views above it take touches.
    bool isActionable() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // A combination of StateFlag.
    unsigned state() const;
    bool isTracking() const { return m_tracking; }
    bool isTouchInside() const { return m_touchInside; }

    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

protected:
    // Highlight, selection or enabling changed.
    virtual void stateDidChange();
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    struct Target
    {
        QPointer<QObject> target;
        bool hasTarget = false;
        unsigned events = 0;
        Action action;
    };
    QList<Target> m_targets;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_tracking = false;
    bool m_touchInside = false;
    // The focus came by the keyboard (or went back to where the keyboard had put it), not
    // by the window becoming active: only then is it ringed.
    bool m_ringsFocus = false;
};
