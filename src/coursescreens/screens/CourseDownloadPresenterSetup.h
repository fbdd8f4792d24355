#pragma once

// Lets the course downloads speak through the banner, the message box and alerts.
void installCourseDownloadPresenter();
