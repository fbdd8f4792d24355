#pragma once

// Hands the app core the exam and page screens it opens (the ScreenHooks), and the player and
// the course screens the practice page, the course exam and the scenario list. Called once at
// start-up.
void installExamScreenHooks();
