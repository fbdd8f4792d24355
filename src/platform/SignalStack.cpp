#include "platform/SignalStack.h"

#include <csignal>
#include <cstddef>
#include <memory>

namespace {

constexpr std::size_t kStackBytes = 64 * 1024;

// Installed once per thread, and switched off before its memory goes with the thread.
struct ThreadStack
{
    std::unique_ptr<char[]> memory;

    ~ThreadStack()
    {
        if (!memory)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
    }
};

thread_local ThreadStack t_stack;

} // namespace

namespace SignalStack {

void ensureForCurrentThread()
{
    if (t_stack.memory)
        return;
    auto memory = std::make_unique<char[]>(kStackBytes);
    stack_t alternate{};
    alternate.ss_sp = memory.get();
    alternate.ss_size = kStackBytes;
    if (::sigaltstack(&alternate, nullptr) == 0)
        t_stack.memory = std::move(memory);
}

} // namespace SignalStack
