#pragma once

// Hands the player the question composer and the posting of a question. Called once at
// start-up.
void installQAScreenHooks();
