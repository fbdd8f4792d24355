#pragma once

// Hands the app core the course screens it opens (the ScreenHooks). Called once at start-up.
void installCourseScreenHooks();
