#pragma once

#include "player/screens/CustomPlayerView.h"
#include "player/screens/PlayerControl.h"
#include "player/screens/PlayerDelegates.h"

class OldPlayerControlView;

// The older player's surface: the same playback flags, observation, seeking and delegate
// order as the newer player view, over the older control bar, without the busy indicator,
// the retry button or a reaction to a lost network. A failure stops it and tells the delegates.
class OldCustomPlayerView : public CustomPlayerView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OldCustomPlayerView)

public:
    explicit OldCustomPlayerView(const QRectF &frame = QRectF());
    ~OldCustomPlayerView() override;

    OldPlayerControlView *playerControlView() const;
};

// The older player hears the same events as the newer one, and its default link between the
// view and the bar is the same object.
using OldCustomPlayerViewDelegate = CustomPlayerViewDelegate;
using OldPlayerControlViewDelegate = PlayerControlViewDelegate;
using OldPlayerControl = PlayerControl;
