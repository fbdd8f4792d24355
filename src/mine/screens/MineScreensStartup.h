#pragma once

// Hands the app core and the earlier subsystems the incentive screens they open (the welfare
// page, the coin store, the level ledger, the training hub's experience list); called once at
// start-up.
void installMineScreenHooks();
