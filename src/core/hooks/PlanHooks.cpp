/*
 * Creates the single shared set of hooks on first use.
 */
#include "core/hooks/PlanHooks.h"

PlanHooks &PlanHooks::shared()
{
    static PlanHooks hooks;
    return hooks;
}
