/*
 * Runs the flow that follows a passed challenge as a chain of callbacks. enterWithCourse replaces
 * the entrance kept in a single static slot, updates the course records and shows the prompt. Its
 * cancel button pops to the course detail, its confirm button pushes the composer, and a
 * submission there pushes the evaluation list. The callbacks hold the entrance weakly and look up
 * the navigation stack through the top screen when they run, so a step whose entrance, screen or
 * stack is gone does nothing.
 */
#include "coursescreens/screens/EvaluateEntrance.h"

#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseEvaluateController.h"
#include "coursescreens/screens/CourseEvaluateListController.h"
#include "platform/controllers/NavigationController.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/hud/SpHudContainView.h"
#include "toolkit/widget/LabelRawordColor.h"

#include <QCoreApplication>

namespace {

// Returned by reference so that enterWithCourse can replace the entry. Being a QPointer, it reads
// null once the entrance is destroyed, so current() cannot return a dangling pointer.
QPointer<EvaluateEntrance> &evaluateEntranceSlot()
{
    static QPointer<EvaluateEntrance> slot;
    return slot;
}

// Searches from the start of the stack, so with two course details on it the one nearer the start
// wins. Gives null without a stack or when no detail is on it.
ViewController *firstCourseDetailIn(NavigationController *navigation)
{
    if (!navigation)
        return nullptr;
    for (ViewController *screen : navigation->viewControllers()) {
        if (qobject_cast<CourseDetailController *>(screen))
            return screen;
    }
    return nullptr;
}

} // namespace

EvaluateEntrance::EvaluateEntrance(QObject *parent)
    : QObject(parent)
{
}

EvaluateEntrance::~EvaluateEntrance() = default;

EvaluateEntrance *EvaluateEntrance::current()
{
    return evaluateEntranceSlot();
}

void EvaluateEntrance::enterWithCourse(const CourseModel::Ptr &course, ViewController *topVC)
{
    QPointer<EvaluateEntrance> &slot = evaluateEntranceSlot();
    // The old entrance is destroyed later by the event loop, but the slot already points at the
    // new one when this function returns.
    if (slot)
        slot->deleteLater();
    // Owned by the application, so that it never outlives it.
    auto *entrance = new EvaluateEntrance(QCoreApplication::instance());
    slot = entrance;
    entrance->m_course = course;
    if (course) {
        // A course whose details have not loaded has no pass way yet.
        if (const NewTaskModel::Ptr passWay = course->pass_way())
            passWay->pass_state = NewTaskModel::Passed;
        // Set even when the course has no pass way, so the status does not depend on the details
        // having loaded.
        course->status = CourseModel::kPassedStatus;
    }
    // Must be set before the buttons can be pressed, because both read the stack through it.
    entrance->m_topVC = topVC;
    entrance->hint();
}

void EvaluateEntrance::hint()
{
    SimpleHud *hud = SimpleHud::hud();
    hud->setTitle(kPromptTitle);
    const QString rewards = m_course ? m_course->rewardDesc() : QString();
    // Without a course, or with an empty reward text, the prompt shows its title alone.
    if (!rewards.isEmpty()) {
        hud->setDesc(QStringLiteral("获得%1").arg(rewards));
        if (SpHudContainView *contain = hud->containView())
            LabelRawordColor::enableRawordColor(contain->lblText());
    }
    // The hud keeps these callbacks and may call them after the entrance has been replaced and
    // deleted, hence the weak pointer rather than this.
    QPointer<EvaluateEntrance> self(this);
    hud->onCancel = [self] {
        if (!self || !self->m_topVC)
            return;
        NavigationController *navigation = self->m_topVC->navigationController();
        // With no course detail on the stack the learner stays on the present screen.
        if (ViewController *detail = firstCourseDetailIn(navigation))
            navigation->popToViewController(detail, true);
    };
    hud->onConfirm = [self] {
        if (!self || !self->m_topVC)
            return;
        NavigationController *navigation = self->m_topVC->navigationController();
        if (!navigation)
            return;
        auto *composer = CourseEvaluateController::loadFromSB();
        composer->setCourse(self->m_course);
        composer->setDelegate(self, CourseEvaluateDelegate{
                                        .courseEvaluateControllerDidSubmit =
                                            [self](CourseEvaluateController *submitted) {
                                                if (self)
                                                    self->courseEvaluateControllerDidSubmit(submitted);
                                            },
                                    });
        navigation->pushViewController(composer, true);
    };
    hud->show();
}

// The composer passed in is not needed, since the course and the stack come from the entrance. The
// stack is looked up afresh because it may have changed while the learner was writing.
void EvaluateEntrance::courseEvaluateControllerDidSubmit(CourseEvaluateController *)
{
    if (!m_topVC)
        return;
    NavigationController *navigation = m_topVC->navigationController();
    if (!navigation)
        return;
    auto *list = CourseEvaluateListController::loadFromSB();
    list->setCourse(m_course);
    // Null when no course detail is on the stack.
    list->setPopToVC(firstCourseDetailIn(navigation));
    navigation->pushViewController(list, true);
}
