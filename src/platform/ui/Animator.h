#pragma once

#include <QList>

#include <functional>

class QObject;
class View;

// Moves views and values over time on the view layer's clock (see Clock).
//
// Inside animate(), frame, centre, bounds size, alpha and transform set on any view take
// their new values at once, as the views report them; only what is drawn moves from the old
// look to the new over the duration. Setting such a value outside an animation stops the
// running animation of it, whose completion then reports NO.
class Animator final
{
public:
    // The platform's numbering of timing curves; other numbers run ease-in-ease-out.
    enum class Curve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };
    enum class TransitionType { MoveIn, Reveal };
    enum class TransitionDirection { FromTop, FromBottom, FromLeft, FromRight };
    enum class Property { Frame, Alpha, Transform };
    using Completion = std::function<void(bool finished)>;

    Animator() = delete;

    static void animate(double duration, const std::function<void()> &changes, Completion completion = {},
                        Curve curve = Curve::EaseInOut, double delay = 0);
    static Curve curveFromNumber(int number);

    // A number moved from `from` to `to`; `apply` gets every step, the last with `to`.
    // Nothing runs once `owner` is gone.
    static void animateValue(QObject *owner, double duration, double from, double to,
                             std::function<void(double)> apply, Completion completion = {},
                             Curve curve = Curve::EaseInOut);
    // Values at even steps over the duration (the first at 1/n of it), linear between them,
    // starting from the first.
    static void animateKeyframes(QObject *owner, double duration, const QList<double> &values,
                                 std::function<void(double)> apply, Completion completion = {});

    // Moves the view in (move-in) or out (reveal) over its own size, from the given side;
    // a view hidden meanwhile stays drawn until the reveal ends. `started` runs when the
    // movement starts, `stopped` when it ends.
    static void transition(View *view, TransitionType type, TransitionDirection direction, double duration,
                           std::function<void()> started, Completion stopped);

    // Stops every animation of the view or owner; their completions report NO.
    static void removeAllAnimations(QObject *owner);
    static bool hasAnimations(const QObject *owner);

    // The eased fraction for a linear fraction t in 0…1.
    static double ease(Curve curve, double t);

    // Views report a value about to change (see View).
    static void viewWillChange(View *view, Property property);
};
