#pragma once

// Fills the app core's screen hooks with the incentive screens; called once at start-up.
void installMineScreenHooks();
