/*
 * Runs the hook installers of the feature modules one after another, course data first and the
 * mine screens last. The headers of all twelve installers are gathered here, so code that asks
 * through a hook needs no include of the screens behind it.
 */
#include "app/FeatureHooks.h"

#include "blog/screens/BlogScreensStartup.h"
#include "course/data/CourseStartup.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "downloads/screens/DownloadScreensStartup.h"
#include "exam/screens/ExamScreensStartup.h"
#include "home/screens/HomeScreensStartup.h"
#include "home/screens/TodoStartup.h"
#include "mine/screens/MineScreensStartup.h"
#include "qa/screens/QANoticeStartup.h"
#include "qa/screens/QAScreensStartup.h"
#include "report/data/PlanStartup.h"
#include "report/screens/ReportScreensStartup.h"

void installFeatureHooks()
{
    installCourseHooks();
    installCourseScreenHooks();
    installBlogScreenHooks();
    installPlanHooks();
    installReportScreenHooks();
    installQANoticeHooks();
    installDownloadScreenHooks();
    installExamScreenHooks();
    installQAScreenHooks();
    installTodoHooks();
    installHomeScreenHooks();
    installMineScreenHooks();
}
