#pragma once

// Hands the app core what it asks of the course data (the CourseHooks, the course folders'
// user pin) and re-sends the queued read reports when the network comes back. Called once at
// start-up.
void installCourseHooks();
