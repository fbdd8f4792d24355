/*
 * Stores in the shared screen hooks a function that builds a new @ picker at each call.
 */
#include "blog/screens/BlogScreensStartup.h"

#include "blog/screens/ChooseToAtController.h"
#include "core/hooks/ScreenHooks.h"

void installBlogScreenHooks()
{
    ScreenHooks::shared().chooseToAt = [](ChooseToAtDelegate *delegate) -> ViewController * {
        auto *picker = new ChooseToAtController;
        picker->setDelegate(delegate);
        return picker;
    };
}
