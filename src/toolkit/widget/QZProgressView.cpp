/*
 * Chooses between storing the bar's value at once and the base class's own progress setting. The
 * qualified calls reach the base version, while the unqualified call with one argument is this
 * class's immediate one, so dropping the qualifier would lose the animation.
 */
#include "toolkit/widget/QZProgressView.h"

QZProgressView::QZProgressView(const QRectF &frame)
    : AnimatedProgressBar(frame)
{
}

QZProgressView::~QZProgressView() = default;

void QZProgressView::setProgress(double progress)
{
    setProgressValue(progress);
    update();
}

void QZProgressView::setProgress(double progress, bool animate)
{
    if (animate)
        AnimatedProgressBar::setProgress(progress);
    else
        setProgress(progress);
}

void QZProgressView::setProgress(double progress, bool animate, std::function<void()> completion)
{
    if (!animate) {
        setProgress(progress);
        return;
    }
    AnimatedProgressBar::setProgress(progress);
    setOnProgressFinish(std::move(completion));
}
