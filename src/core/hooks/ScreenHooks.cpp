/*
 * Creates the single shared set of hooks on first use.
 */
#include "core/hooks/ScreenHooks.h"

ScreenHooks &ScreenHooks::shared()
{
    static ScreenHooks hooks;
    return hooks;
}
