/*
 * Puts the operation's name into the error text and throws it as a logic_error.
 */
#include "toolkit/foundation/NotImplemented.h"

#include <string>

MethodNotImplemented::MethodNotImplemented(const char *operation)
    : std::logic_error(std::string("[ ") + operation + "]:未实现的方法")
{
}

void raiseMethodNotImplement(const char *operation)
{
    throw MethodNotImplemented(operation);
}
