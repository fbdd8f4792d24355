/*
 * Creates the single shared set of hooks on first use.
 */
#include "core/hooks/CourseHooks.h"

CourseHooks &CourseHooks::shared()
{
    static CourseHooks hooks;
    return hooks;
}
