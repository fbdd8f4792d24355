/*
 * Puts a factory for the video screen into the storyboard "Main" during static initialisation;
 * loadSB later asks the storyboard for the screen by that same identifier.
 */
#include "player/screens/ViewController2.h"

#include "platform/controllers/Storyboard.h"
#include "player/screens/VideoUnitProcessor.h"

namespace {

const bool kSceneRegistered = [] {
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("ViewController2"), [] { return new ViewController2; });
    return true;
}();

} // namespace

ViewController2::ViewController2(QObject *parent)
    : ProcessorDemoController(QStringLiteral("Video"), [] { return new VideoUnitProcessor; }, parent)
{
}

ViewController2::~ViewController2() = default;

ViewController2 *ViewController2::loadSB()
{
    auto *screen = qobject_cast<ViewController2 *>(
        Storyboard::storyboardWithName(QStringLiteral("Main")).instantiateViewControllerWithIdentifier(QStringLiteral("ViewController2")));
    // A null from the cast falls back to a plain new screen, so callers need no null check.
    return screen ? screen : new ViewController2;
}
