/*
 * Keeps one set of hooks for the whole process, built on first use.
 */
#include "home/screens/HomeScreenHooks.h"

HomeScreenHooks &HomeScreenHooks::shared()
{
    static HomeScreenHooks hooks;
    return hooks;
}
