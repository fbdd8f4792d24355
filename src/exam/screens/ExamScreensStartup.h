#pragma once

// Hands the app core the exam and page screens it opens (the ScreenHooks). Called once at
// start-up.
void installExamScreenHooks();
