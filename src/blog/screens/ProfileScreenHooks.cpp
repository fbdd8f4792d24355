/*
 * Holds the one set of hooks, created at the first call.
 */
#include "blog/screens/ProfileScreenHooks.h"

ProfileScreenHooks &ProfileScreenHooks::shared()
{
    static ProfileScreenHooks hooks;
    return hooks;
}
