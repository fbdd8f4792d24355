/*
 * Keeps one set of hooks, created on the first call and shared by all callers.
 */
#include "training/screens/TrainingScreenHooks.h"

TrainingScreenHooks &TrainingScreenHooks::shared()
{
    static TrainingScreenHooks hooks;
    return hooks;
}
