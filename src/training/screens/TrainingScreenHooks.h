#pragma once

#include <functional>

class ViewController;

// The screens of later subsystems that the training pages open, handed over at start-up by
// the subsystems that make them. An empty hook opens nothing.
struct TrainingScreenHooks
{
    // The message centre: announcements and the other messages.
    std::function<ViewController *()> announcementHome;

    static TrainingScreenHooks &shared();
};
