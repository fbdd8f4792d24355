/*
 * Gathers three exam screens of one course under a tab bar. The constructor makes them, and
 * viewDidLoad hands the course to each, so the course must be set before the view loads; a later
 * setCourse does not reach them. Leaving is reported to the delegate, which decides what happens
 * next.
 */
#include "coursescreens/screens/ExamEntryController.h"

#include "coursescreens/screens/ExamBaseInfoController.h"
#include "coursescreens/screens/ExamHistoryGradeController.h"
#include "coursescreens/screens/ExamRankingController.h"

ExamEntryController::ExamEntryController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("考试中心"));
    setHidesBottomBarWhenPushed(true);
    // Made here rather than at view load, so the accessors can already return them before the view
    // exists. Their order in the list below is the order of the tabs.
    m_exmBaseVC = ExamBaseInfoController::loadFromSB();
    m_exmRankVC = ExamRankingController::loadFromSB();
    m_exmHistoryVC = ExamHistoryGradeController::loadFromSB();
    setViewControllers({m_exmBaseVC.data(), m_exmRankVC.data(), m_exmHistoryVC.data()});
    setEdgesForExtendedLayout(EdgeNone);
}

ExamEntryController::~ExamEntryController() = default;

ExamBaseInfoController *ExamEntryController::exmBaseVC() const
{
    return m_exmBaseVC;
}

ExamRankingController *ExamEntryController::exmRankVC() const
{
    return m_exmRankVC;
}

ExamHistoryGradeController *ExamEntryController::exmHistoryVC() const
{
    return m_exmHistoryVC;
}

void ExamEntryController::viewDidLoad()
{
    // Done before the base class loads the view, so that no tab can start its own loading without
    // a course.
    m_exmBaseVC->setCourse(m_course);
    m_exmRankVC->setCourse(m_course);
    m_exmHistoryVC->setCourse(m_course);
    KvTabBarController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void ExamEntryController::actionCancel()
{
    // The delegate is held by a guarded reference, and without one cancelling does nothing.
    if (ExamEntryControllerDelegate *delegate = m_delegate.get())
        delegate->examEntryControllerCancel(this);
}
