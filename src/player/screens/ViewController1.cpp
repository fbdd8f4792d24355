/*
 * Registers a factory for this screen under the storyboard "Main" while static objects are
 * initialised, so that loadSB can create the screen by its identifier.
 */
#include "player/screens/ViewController1.h"

#include "platform/controllers/Storyboard.h"
#include "player/screens/PDFUnitProcessor.h"

namespace {

const bool kSceneRegistered = [] {
    Storyboard::registerScene(QStringLiteral("Main"), QStringLiteral("ViewController1"), [] { return new ViewController1; });
    return true;
}();

} // namespace

ViewController1::ViewController1(QObject *parent)
    : ProcessorDemoController(QStringLiteral("PDF"), [] { return new PDFUnitProcessor; }, parent)
{
}

ViewController1::~ViewController1() = default;

ViewController1 *ViewController1::loadSB()
{
    auto *screen = qobject_cast<ViewController1 *>(
        Storyboard::storyboardWithName(QStringLiteral("Main")).instantiateViewControllerWithIdentifier(QStringLiteral("ViewController1")));
    // The cast gives null when there is no scene of this type; a directly built screen then
    // replaces it.
    return screen ? screen : new ViewController1;
}
