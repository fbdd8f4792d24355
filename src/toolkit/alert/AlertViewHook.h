#pragma once

class AlertView;

// One alert at a time for the whole process. While the alert shown last is on screen,
// showing one with the same title and message does nothing; showing a different one first
// closes it as if its button 0 had been tapped, or, for an alert marked quiet, without
// running anything.
namespace AlertViewHook {

// Puts the rule on every alert shown from now on. Once for the process; later calls change
// nothing.
void enableHook();
bool isHookEnabled();

// The alert shown last while it is on screen, else none.
AlertView *lastShownAlert();

// Marks an alert whose button 0 would start something the user did not choose: when a
// different alert replaces it, it closes without telling anyone.
void setClosesQuietlyWhenReplaced(AlertView *alert, bool quiet = true);
bool closesQuietlyWhenReplaced(const AlertView *alert);

// The rule itself: whether `alert` may be shown, closing the one on screen when it differs.
bool hook_show(AlertView *alert);

} // namespace AlertViewHook
