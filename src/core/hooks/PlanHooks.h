#pragma once

#include "core/model/BaseModel.h"

#include <functional>

// What the app core asks of the learning-plan and to-do managers, which come with later
// subsystems. A plan is a model with `course` (a course with `course_name` and `course_id`),
// `fireDate` and `isSynWithServer`. Empty hooks do nothing.
struct PlanHooks
{
    // Tells the plan screens that plans changed.
    std::function<void()> postPlanChangeNotification;
    std::function<ModelPtr(const QString &identifier)> planWithIdentifier;
    // Replaces the stored plan and schedules its reminder again.
    std::function<void(const ModelPtr &plan)> updatePlan;
    std::function<void()> synPlansWithServer;
    // The to-do manager: its own notice, and the weekly study-report reminder.
    std::function<void()> todoPostNotification;
    std::function<void()> todoSetupLocalNotifications;

    static PlanHooks &shared();
};
