#include "exam/screens/ExamScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "exam/screens/AnnouncementDetailController.h"

void installExamScreenHooks()
{
    ScreenHooks::shared().announcementDetail = [](qint64 announcementId) -> ViewController * {
        auto *detail = new AnnouncementDetailController;
        detail->setAnnouncement_id(announcementId);
        return detail;
    };
}
