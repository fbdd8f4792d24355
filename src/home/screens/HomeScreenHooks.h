#pragma once

#include <functional>

class ViewController;

// The screens of later subsystems that the home tab's pages open, handed over at start-up by
// the subsystems that make them. An empty hook opens nothing.
struct HomeScreenHooks
{
    // The user's level and the ledger of experience gains.
    std::function<ViewController *()> levelList;

    static HomeScreenHooks &shared();
};
