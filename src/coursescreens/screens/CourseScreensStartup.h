#pragma once

// Hands the app core the course screens it opens (the ScreenHooks), and the player the
// evaluation invitation after a passed challenge. Called once at start-up.
void installCourseScreenHooks();
