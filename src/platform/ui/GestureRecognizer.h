#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

// Turns the touches on a view (and on its subviews) into a gesture. Recognizers see a touch
// before the view under it does; when one recognizes and cancels touches in its view, that
// view gets touchesCancelled in place of the rest of the touch.
//
// On one touch only one view's recognizers recognize: the deepest first. Taps and swipes leave
// a touch that begins on a control inside their view to the control.
class GestureRecognizer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GestureRecognizer)

public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    static constexpr State Recognized = State::Ended;

    using Action = std::function<void(GestureRecognizer *)>;

    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<bool(GestureRecognizer *, const Touch &)> shouldReceiveTouch;
        std::function<bool(GestureRecognizer *)> shouldBegin;
    };

    // An action with a target runs only while the target lives; one without runs always.
    explicit GestureRecognizer(QObject *target = nullptr, Action action = {});
    ~GestureRecognizer() override;

    void addTarget(QObject *target, Action action);
    // Removes the actions of `target`; a null target removes every action.
    void removeTarget(QObject *target);

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }
    QObject *delegate() const { return m_delegate.owner(); }

    View *view() const { return m_view; }
    State state() const { return m_state; }

    bool isEnabled() const { return m_enabled; }
    // Switching off ends a gesture in progress as cancelled.
    void setEnabled(bool enabled);

    // A tap from an assistive tool, at the middle of the view: a recognizer that one tap of
    // one finger completes recognizes as for that tap; any other does nothing. True when it
    // recognized.
    bool recognizeTap();
    // Whether one tap of one finger is the whole gesture.
    virtual bool isSingleTap() const;

    // Where the touch is, in the view's coordinates (top-level ones for a null view).
    QPointF locationInView(const View *view) const;
    int numberOfTouches() const { return m_touching ? 1 : 0; }

    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }
    // Recorded only: touches reach the view as they happen.
    bool delaysTouchesBegan() const { return m_delaysTouchesBegan; }
    void setDelaysTouchesBegan(bool delays) { m_delaysTouchesBegan = delays; }
    bool delaysTouchesEnded() const { return m_delaysTouchesEnded; }
    void setDelaysTouchesEnded(bool delays) { m_delaysTouchesEnded = delays; }

protected:
    virtual void touchBegan(const Touch &touch);
    virtual void touchMoved(const Touch &touch);
    virtual void touchEnded(const Touch &touch);
    virtual void touchCancelled(const Touch &touch);
    // Back to the start, after a gesture ended or failed.
    virtual void reset();
    // Pans and long presses run on; taps and swipes happen at one moment.
    virtual bool isContinuous() const;
    virtual bool yieldsToControls() const;
    // Whether the recognizer itself is ready to begin, before its delegate is asked.
    virtual bool canBegin();

    // Moves to Began (continuous) or Recognized (discrete) when the delegate and the other
    // recognizers of the touch allow it, and runs the actions; else the gesture fails.
    bool beginOrRecognize();
    // Moves a gesture in progress on and runs the actions.
    void change();
    void end();
    void cancel();
    void fail();

    const Touch &lastTouch() const { return m_touch; }

private:
    friend class TouchRouter;
    friend class View;

    void attachToView(View *view);
    void sendActions();
    void deliverBegan(const Touch &touch);
    void deliverMoved(const Touch &touch);
    void deliverEnded(const Touch &touch);
    void deliverCancelled(const Touch &touch);
    void touchSequenceEnded();

    struct Target
    {
        QPointer<QObject> target;
        bool hasTarget = false;
        Action action;
    };
    QList<Target> m_targets;
    GuardedDelegate<Delegate> m_delegate;
    QPointer<View> m_view;
    State m_state = State::Possible;
    bool m_enabled = true;
    bool m_touching = false;
    Touch m_touch;
    bool m_cancelsTouchesInView = true;
    bool m_delaysTouchesBegan = false;
    bool m_delaysTouchesEnded = true;
};
