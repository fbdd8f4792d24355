#include "report/screens/ReportScreensStartup.h"

#include "downloads/screens/TrainController.h"
#include "exam/screens/ReportHomeController.h"
#include "report/screens/HistoryGradeController.h"
#include "report/screens/LearningPlanController.h"
#include "report/screens/MonthlyReportController.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/StudentSelector2Controller.h"
#include "report/screens/StudentSelectorController.h"

void installReportScreenHooks()
{
    ReportHomeController::ReportHooks &reports = ReportHomeController::reportHooks();
    reports.monthlyReport = []() -> ViewController * { return new MonthlyReportController; };
    reports.studentSelector = []() -> ViewController * { return new StudentSelectorController; };
    reports.recentLoginTime = []() -> ViewController * { return new RecentLoginTimeController; };
    reports.studentSelector2 = []() -> ViewController * { return StudentSelector2Controller::loadFromSB(); };
    TrainController::HubHooks &hub = TrainController::hubHooks();
    hub.learningPlan = []() -> ViewController * { return LearningPlanController::loadFromSB(); };
    hub.historyGrade = []() -> ViewController * { return HistoryGradeController::loadFromSB(); };
}
