#pragma once

#include <stdexcept>

// Raised by an operation that a subclass must provide and did not: a programming error,
// never caught.
class MethodNotImplemented final : public std::logic_error
{
public:
    explicit MethodNotImplemented(const char *operation);
};

// Raises MethodNotImplemented named "[ <operation>]:未实现的方法".
[[noreturn]] void raiseMethodNotImplement(const char *operation);
