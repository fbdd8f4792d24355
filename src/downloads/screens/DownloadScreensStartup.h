#pragma once

// Fills the screen hooks the download pages provide (the download manager the offline tip
// opens).
void installDownloadScreenHooks();
