#include "qa/screens/LearningCircleController.h"

#include "toolkit/controller/StoryboardFast.h"

LearningCircleController::LearningCircleController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("问答"));
}

LearningCircleController::~LearningCircleController() = default;

LearningCircleController *LearningCircleController::loadFromSB()
{
    StoryboardFast::registerScene<LearningCircleController>();
    return ::loadFromSB<LearningCircleController>();
}
