#include "exam/screens/ExamTabController.h"

#include "exam/screens/ExamFinishController.h"
#include "exam/screens/ExamUnfinishController.h"
#include "platform/ui/SegmentedControl.h"
#include "toolkit/color/AppColor.h"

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
    // The segment control writes the chosen title in white: on the bar's own white it
    // would vanish.
    if (SegmentedControl *segments = sgmTab())
        segments->setTintColor(AppColor::colorWithHexString(QStringLiteral("#1e6e46")));
}
