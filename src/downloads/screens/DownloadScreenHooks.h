#pragma once

#include "core/net/BaseRequestInfo.h"

#include <functional>

class ViewController;

// The screens and counts of later subsystems that the training hub shows: the reminders, the
// past grades, the experience list and the count of new Q&A notices. Each is filled at
// start-up by the subsystem that builds it; an empty screen hook opens nothing, an empty count
// hook leaves the notice row blank.
struct DownloadScreenHooks
{
    std::function<ViewController *()> learningPlan;
    std::function<ViewController *()> historyGrade;
    std::function<ViewController *()> myExpList;
    // Asks for the number of the user's new Q&A notices.
    std::function<void(std::function<void(qint64 count)> onSucc, BaseRequestInfo::ErrorBlock onError)> qaNoticeCount;

    static DownloadScreenHooks &shared();
};
