#pragma once

#include "platform/AppScoped.h"

#include <memory>

// The process's one instance of a training manager, made on first use and freed with the
// application object; callbacks hold it weakly.
template<class Manager>
std::shared_ptr<Manager> sharedManager()
{
    auto &slot = appScopedSlot<std::shared_ptr<Manager>>();
    if (!slot)
        slot = std::make_shared<Manager>();
    return slot;
}

// Drops the instance; the next use makes a fresh one.
template<class Manager>
void dropSharedManager()
{
    appScopedSlot<std::shared_ptr<Manager>>().reset();
}
