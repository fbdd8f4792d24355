#pragma once

// Hands the earlier subsystems the home tab's screens they open (the profile, the signature
// editor, the message centre); called once at start-up.
void installHomeScreenHooks();
