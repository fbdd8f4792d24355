/*
 * Runs the shared player view over the older control bar, which the constructor hands to the base
 * class.
 */
#include "player/screens/OldCustomPlayerView.h"

#include "player/screens/OldPlayerControlView.h"

OldCustomPlayerView::OldCustomPlayerView(const QRectF &frame)
    : CustomPlayerView(frame, OldPlayerControlView::playerControlView())
{
}

OldCustomPlayerView::~OldCustomPlayerView() = default;

OldPlayerControlView *OldCustomPlayerView::playerControlView() const
{
    // The unchecked cast relies on the constructor having supplied an OldPlayerControlView.
    return static_cast<OldPlayerControlView *>(CustomPlayerView::playerControlView());
}
