#pragma once

// A view that sets a number in steps between two ends (a slider, a row of rating stars): the
// keyboard moves it by its step, and assistive tools read it as a slider with its value and
// range and set it as a finger would. A view takes this side by deriving from it as well.
class Adjustable
{
public:
    virtual ~Adjustable() = default;

    virtual double adjustableValue() const = 0;
    virtual double adjustableMinimum() const = 0;
    virtual double adjustableMaximum() const = 0;
    // How far one arrow key moves the value.
    virtual double adjustableStep() const = 0;
    // Whether the person can change the value now; one that only shows a value cannot.
    virtual bool isAdjustable() const = 0;
    // Sets the value as the person would by touch, so that the view's owner hears of it; a
    // value outside the ends is brought inside.
    virtual void adjustTo(double value) = 0;
};
