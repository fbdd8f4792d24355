#pragma once

// Hands the app core and the earlier subsystems the incentive screens they open (the welfare
// page, the coin store, the level ledger); called once at start-up.
void installMineScreenHooks();
