#pragma once

#include <functional>

class ViewController;

// The screens of later subsystems that the Q&A pages open, handed over at start-up by the
// subsystems that make them. An empty hook opens nothing.
struct QAScreenHooks
{
    // The coin store.
    std::function<ViewController *()> store;

    static QAScreenHooks &shared();
};
