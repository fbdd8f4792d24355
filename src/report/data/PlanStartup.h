#pragma once

// Hands the app core what it asks of the learning plans (the PlanHooks: finding, snoozing and
// synchronising a plan whose reminder fired). Called once at start-up.
void installPlanHooks();
