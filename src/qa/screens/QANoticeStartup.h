#pragma once

// Hands the training hub the count of the user's new Q&A notices. Called once at start-up.
void installQANoticeHooks();
