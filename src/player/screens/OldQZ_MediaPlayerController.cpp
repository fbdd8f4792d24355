/*
 * Adapts the base media screen to the older player view and to a host of its own. A factory
 * registered at program start lets the storyboard build the screen, and QZ_MediaPlayer fetches it
 * from there. The base class calls back through the overrides, which supply the view, adjust it
 * after loading and pass progress, end and cancel on to the host.
 */
#include "player/screens/OldQZ_MediaPlayerController.h"

#include "platform/controllers/Storyboard.h"
#include "player/screens/OldCustomPlayerView.h"
#include "player/screens/OldPlayerControlView.h"

namespace {

// The storyboard's one scene is this screen.
const bool kSceneRegistered = [] {
    // The storyboard name is an inline static of the header included above, so it is initialised
    // before this runs.
    Storyboard::registerScene(OldQZ_MediaPlayerController::kStoryboardName, QString(),
                              [] { return new OldQZ_MediaPlayerController; });
    return true;
}();

} // namespace

OldQZ_MediaPlayerController::OldQZ_MediaPlayerController(QObject *parent)
    : QZ_MediaPlayerController(parent)
{
}

OldQZ_MediaPlayerController::~OldQZ_MediaPlayerController()
{
    m_oldDelegate.reset(nullptr);
}

OldQZ_MediaPlayerController *OldQZ_MediaPlayerController::QZ_MediaPlayer()
{
    auto *screen = qobject_cast<OldQZ_MediaPlayerController *>(
        Storyboard::storyboardWithName(kStoryboardName).instantiateInitialViewController());
    // The cast gives null when the storyboard yields no controller or one of another class; a
    // directly built screen then takes its place.
    if (!screen)
        screen = new OldQZ_MediaPlayerController;
    screen->setEnableSlider(true);
    return screen;
}

OldCustomPlayerView *OldQZ_MediaPlayerController::customPlayerView() const
{
    // The unchecked cast holds as long as the base class gets its view from makePlayerView below;
    // a null view stays null.
    return static_cast<OldCustomPlayerView *>(QZ_MediaPlayerController::customPlayerView());
}

CustomPlayerView *OldQZ_MediaPlayerController::makePlayerView(const QRectF &frame)
{
    return new OldCustomPlayerView(frame);
}

void OldQZ_MediaPlayerController::viewDidLoad()
{
    QZ_MediaPlayerController::viewDidLoad();
    if (OldCustomPlayerView *player = customPlayerView()) {
        player->setAutoresizingMask(View::FlexibleLeftMargin | View::FlexibleRightMargin);
        // The flag is read once, here, so a host must set it before the view loads; setting it
        // later does not touch the button.
        if (m_isPublicClass)
            player->playerControlView()->hideDiscussButton();
    }
}

void OldQZ_MediaPlayerController::didEndPlayInPlayerView(CustomPlayerView *)
{
    mutableRules().currentPlayedSeconds = 0;
    onAfterPlay(false);
    // The host is told last, since it may dismiss the screen in answer; the position is already
    // back at zero by then.
    tellCancel();
}

void OldQZ_MediaPlayerController::tellCancel()
{
    OldQZ_MediaPlayerDelegate *host = m_oldDelegate.get();
    if (host && host->answersDidCancel())
        host->QZ_MediaPlayerControllerDidCancel(this);
}

void OldQZ_MediaPlayerController::tellPlaying(double currentSecond, double totalSecond)
{
    if (OldQZ_MediaPlayerDelegate *host = m_oldDelegate.get())
        host->onPlayInQZ_MediaPlayerController(this, currentSecond, totalSecond);
}
