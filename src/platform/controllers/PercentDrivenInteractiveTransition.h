#pragma once

#include <QPointer>

class TransitionContext;

// Drives a change of screens by hand, as a finger does: the animation follows the percent
// given, and finishing or cancelling lets it run to the end or back to the start.
class PercentDrivenInteractiveTransition
{
public:
    PercentDrivenInteractiveTransition();
    virtual ~PercentDrivenInteractiveTransition();

    // The container hands over the change it starts.
    void startInteractiveTransition(TransitionContext *context);

    void updateInteractiveTransition(double percent);
    void finishInteractiveTransition();
    void cancelInteractiveTransition();
    double percentComplete() const;

private:
    QPointer<TransitionContext> m_context;
    double m_percent = 0;
};
