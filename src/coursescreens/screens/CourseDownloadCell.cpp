/*
 * Keeps a course row's button in step with the state of its download. The course arrives through
 * shouldUpdateCellWithObject; from then on a one-second timer and three notices call refresh,
 * which asks the course manager anew instead of storing the state. A tap goes to tapped, which
 * tests the same conditions as refresh, so the two have to be changed together. Without a course
 * or a manager both do nothing.
 */
#include "coursescreens/screens/CourseDownloadCell.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseDownloadCellObject.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"

#include <QTimer>

namespace {
const QString kStart = QStringLiteral("下载");
const QString kResume = QStringLiteral("继续");
const QString kDone = QStringLiteral("已下载");
} // namespace

CourseDownloadCell::CourseDownloadCell(CellStyle style, const QString &reuseIdentifier)
    : KWTextCell(style, reuseIdentifier), m_button(new Button(QRectF(0, 0, 76, 30))), m_timer(new QTimer(this))
{
    m_button->setTitle(kStart);
    m_button->setTitleColor(QColor(0x20, 0x7c, 0xe5));
    m_button->addTarget(this, Control::TouchUpInside, [this](Control *) { tapped(); });
    setAccessoryView(m_button);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CourseDownloadCell::refresh);
    for (const QString &name : {QZNotiCourseDownloaded, QZNotiCourseDownloadTerminal, QZNotiCourseDownloadResume})
        NotificationCenter::defaultCenter()->observe(this, name, [this](const Notification &) { refresh(); });
}

CourseDownloadCell::~CourseDownloadCell() = default;

void CourseDownloadCell::prepareForReuse()
{
    KWTextCell::prepareForReuse();
    // Without a course, a notice that arrives while the cell waits for reuse leaves the button
    // alone.
    m_course.reset();
    m_timer->stop();
}

bool CourseDownloadCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    KWTextCell::shouldUpdateCellWithObject(object);
    if (auto *row = qobject_cast<CourseDownloadCellObject *>(object)) {
        m_course = row->course();
        // Sets the title at once, as the timer's first tick comes a second later.
        refresh();
        m_timer->start();
    }
    return true;
}

void CourseDownloadCell::refresh()
{
    const auto manager = CourseManager::existingManager();
    if (!m_course || !manager)
        return;
    QString title = kStart;
    // Downloading is tested before downloaded, so it wins if both hold. In state 2 the progress is
    // cut to a whole percent: 0.456 shows as 45.
    if (manager->isCourseDownloading(m_course)) {
        const auto downloading = manager->downloadingCourseForCourseid(m_course->course_id);
        if (downloading && downloading->downloadState == 2)
            title = QStringLiteral("暂停 %1%").arg(int(manager->downloadProgressOfCourse(m_course) * 100));
        else
            title = kResume;
    } else if (manager->isCourseDownloaded(m_course)) {
        title = kDone;
    }
    // Skips the setter on ticks that change nothing.
    if (m_button->title() != title)
        m_button->setTitle(title);
}

void CourseDownloadCell::tapped()
{
    const auto manager = CourseManager::existingManager();
    if (!m_course || !manager)
        return;
    // A course that counts as downloading but has no download entry is left alone: it is neither
    // paused, resumed nor started again.
    if (manager->isCourseDownloading(m_course)) {
        const auto downloading = manager->downloadingCourseForCourseid(m_course->course_id);
        if (downloading && downloading->downloadState == 2)
            manager->pauseCourseRule(downloading);
        else if (downloading)
            manager->resumeCourseRule(downloading, nullptr, nullptr);
    } else if (!manager->isCourseDownloaded(m_course)) {
        manager->startCourseRule(m_course, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    refresh();
}
