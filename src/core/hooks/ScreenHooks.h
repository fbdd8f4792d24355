#pragma once

#include "core/model/BaseModel.h"

#include <functional>

class ChooseToAtDelegate;
class DrawerController;
class ViewController;

// The screens of later subsystems that the app core opens (routed notifications, the offline
// tip, the plan reminders). An empty hook means the screen does not exist yet: the event
// that wanted it opens nothing.
struct ScreenHooks
{
    // The detail of one announcement.
    std::function<ViewController *(qint64 announcementId)> announcementDetail;
    // A course list of a type; type 0 is the list of courses in progress.
    std::function<ViewController *(int listType)> courseList;
    std::function<ViewController *()> welfare;
    // The online detail of a course.
    std::function<ViewController *(const ModelPtr &course)> courseDetail;
    // The download manager (downloading and downloaded course packages).
    std::function<ViewController *()> downloadManager;
    // The person chooser for @ mentions, answering to `delegate`.
    std::function<ViewController *(ChooseToAtDelegate *delegate)> chooseToAt;
    // The main scene's drawer, and its tab container, the drawer's usual centre screen; none
    // outside the main scene.
    std::function<DrawerController *()> drawerController;
    std::function<ViewController *()> centerTabVC;
    // The drawer's opening and closing gestures on, or off, while a screen that allows them shows.
    std::function<void()> enableDrawer;
    std::function<void()> disableDrawer;

    static ScreenHooks &shared();
};
