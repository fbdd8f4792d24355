#include "qa/screens/LearningCircleController.h"

#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/controller/StoryboardFast.h"

LearningCircleController::LearningCircleController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("问答"));
    tabBarItem()->setImage(Image::named(QStringLiteral("tab_qa")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("tab_qa_selected")));
}

LearningCircleController::~LearningCircleController() = default;

LearningCircleController *LearningCircleController::loadFromSB()
{
    StoryboardFast::registerScene<LearningCircleController>();
    return ::loadFromSB<LearningCircleController>();
}
