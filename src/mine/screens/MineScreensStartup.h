#pragma once

// Fills the app core's screen hooks with the incentive screens, and the training hub's with
// the experience list; called once at start-up.
void installMineScreenHooks();
