#include "player/screens/OfflineCourseEntries.h"

#include "course/data/CourseIds.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/records/CourseModel.h"
#include "course/screens/KvDownloadsController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"

#include <QPointer>

namespace OfflineCourseEntries {

void offerDownloadRecords(ViewController *screen, const std::shared_ptr<CourseModel> &course)
{
    if (!screen || !course || !DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(CourseIds::text(course->course_id)))
        return;
    QPointer<ViewController> guard(screen);
    screen->navigationItem()->setRightBarButtonItem(new BarButtonItem(
        QStringLiteral("Downloads"), BarButtonItem::Style::Plain, screen, [guard, course](BarButtonItem *) {
            if (!guard || !guard->navigationController())
                return;
            auto *list = new KvDownloadsController;
            list->setCourse(course);
            guard->navigationController()->pushViewController(list, true);
        }));
}

} // namespace OfflineCourseEntries
