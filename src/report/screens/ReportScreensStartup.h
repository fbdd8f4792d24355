#pragma once

// Hands the earlier subsystems the report and plan screens they open: the report home's
// reports, and the training hub's reminders and past grades. Called once at start-up.
void installReportScreenHooks();
