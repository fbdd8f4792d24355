#pragma once

// Fills every hook by which an earlier layer or subsystem opens a later one's screens or asks
// it for work (the app core's screen and session hooks, the player's question composer, ...).
// Called once, before anything can ask; until then each hook is empty and opens nothing.
void installFeatureHooks();
