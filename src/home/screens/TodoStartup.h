#pragma once

// Hands the app core the to-do keeper's part of the PlanHooks: the weekly to-do kept when the
// main scene shows, and the notice posted when a to-do reminder arrives; and the report home
// its marking of the study-report to-do done.
void installTodoHooks();
