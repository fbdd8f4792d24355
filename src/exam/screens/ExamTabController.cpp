#include "exam/screens/ExamTabController.h"

#include "exam/screens/ExamFinishController.h"
#include "exam/screens/ExamUnfinishController.h"

ExamTabController::ExamTabController(QObject *parent)
    : TopSegController(parent)
{
    setTitle(QStringLiteral("考试中心"));
}

ExamTabController::~ExamTabController() = default;

void ExamTabController::viewDidLoad()
{
    // The pages come first: the segments are made from them.
    setViewControllers({ExamUnfinishController::loadFromSB(), ExamFinishController::loadFromSB()});
    TopSegController::viewDidLoad();
}
