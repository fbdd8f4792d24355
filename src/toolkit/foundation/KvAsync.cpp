/*
 * Hands blocks to the platform dispatcher, and runs a completion on the main thread once its
 * background task is done.
 */
#include "toolkit/foundation/KvAsync.h"

#include "platform/Dispatch.h"

void KvAsync::background(std::function<void()> task)
{
    Dispatch::runInBackground(std::move(task));
}

void KvAsync::main(const std::function<void()> &task)
{
    Dispatch::runOnMain(task);
}

void KvAsync::background(std::function<void()> task, std::function<void()> completion)
{
    // With both blocks empty nothing is queued.
    if (!task && !completion)
        return;
    Dispatch::runInBackground([task = std::move(task), completion = std::move(completion)] {
        if (task)
            task();
        if (completion)
            main(completion);
    });
}
