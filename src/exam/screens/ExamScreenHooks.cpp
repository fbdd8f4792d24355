/*
 * Holds the one process-wide set of hooks, made on first use.
 */
#include "exam/screens/ExamScreenHooks.h"

ExamScreenHooks &ExamScreenHooks::shared()
{
    static ExamScreenHooks hooks;
    return hooks;
}
