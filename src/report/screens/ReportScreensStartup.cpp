/*
 * Fills factory callbacks into two shared hook objects, so that their users receive report screens
 * as plain ViewController pointers. A factory builds its screen when it is called, not at
 * installation, and gives back a new one without a parent, which the caller has to take over.
 */
#include "report/screens/ReportScreensStartup.h"

#include "downloads/screens/DownloadScreenHooks.h"
#include "exam/screens/ExamScreenHooks.h"
#include "report/screens/HistoryGradeController.h"
#include "report/screens/LearningPlanController.h"
#include "report/screens/MonthlyReportController.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/StudentSelector2Controller.h"
#include "report/screens/StudentSelectorController.h"

void installReportScreenHooks()
{
    // Held by reference, since factories set on a copy would not reach the shared object.
    ExamScreenHooks &reports = ExamScreenHooks::shared();
    reports.monthlyReport = []() -> ViewController * { return new MonthlyReportController; };
    reports.studentSelector = []() -> ViewController * { return new StudentSelectorController; };
    reports.recentLoginTime = []() -> ViewController * { return new RecentLoginTimeController; };
    reports.studentSelector2 = []() -> ViewController * { return StudentSelector2Controller::loadFromSB(); };
    DownloadScreenHooks &hub = DownloadScreenHooks::shared();
    hub.learningPlan = []() -> ViewController * { return LearningPlanController::loadFromSB(); };
    hub.historyGrade = []() -> ViewController * { return HistoryGradeController::loadFromSB(); };
}
