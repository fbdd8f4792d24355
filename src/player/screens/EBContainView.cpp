/*
 * Provides the black box an embedded screen sits in: at layout each subview but the busy indicator
 * is stretched over the whole bounds.
 */
#include "player/screens/EBContainView.h"

#include "platform/ui/ActivityIndicator.h"

EBContainView::EBContainView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::black);
    setClipsToBounds(true);
    m_indicator = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge);
    m_indicator->setHidesWhenStopped(true);
    addSubview(m_indicator);
}

EBContainView::~EBContainView() = default;

void EBContainView::showIndicator()
{
    m_indicator->startAnimating();
}

void EBContainView::stopIndicator()
{
    m_indicator->stopAnimating();
}

void EBContainView::layoutSubviews()
{
    // Only the centre moves. The indicator keeps its own size, which is why the loop below has to
    // pass over it.
    m_indicator->setCenter(bounds().center());
    // The embedded screen is pinned to the four edges.
    for (View *child : subviews()) {
        if (child != m_indicator)
            child->setFrame(bounds());
    }
}
