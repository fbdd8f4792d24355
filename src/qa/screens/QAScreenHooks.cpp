/*
 * Holds the single shared set of hooks, made on the first call.
 */
#include "qa/screens/QAScreenHooks.h"

QAScreenHooks &QAScreenHooks::shared()
{
    static QAScreenHooks hooks;
    return hooks;
}
