/*
 * Builds a course row once and refills it as the table reuses the cell. A refill copies the
 * course's texts, stars and picture into the views, asks the shared CourseManager for the download
 * state, and then observes four notices that keep this state current while the row shows the
 * course. prepareForReuse undoes that part: it ends the observing and drops the course and its
 * state. The button actions do no downloading themselves; they pass the cell to blocks set from
 * outside.
 */
#include "coursescreens/screens/CourseCell2.h"

#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "platform/AttributedString.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QUrl>

namespace {

// The removal of a downloaded course; posted by the offline detail.
const QString kCourseCellDownloadDeleteNotice = QStringLiteral("QZNotiDownloadDelete");

// "(4.0/5)" with the figure in red and a larger font.
AttributedString courseScoreText(const QVariant &starLevel)
{
    // One decimal is always written, so 4 becomes "(4.0/5)".
    const QString text = QStringLiteral("(%1/5)").arg(starLevel.toDouble(), 0, 'f', 1);
    AttributedString score(text);
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    AttributedString::Attributes figure;
    figure.foregroundColor = QColor(Qt::red);
    figure.font = Font::systemFont(17);
    // Starts after the opening bracket and ends before the slash: in "(4.0/5)" the slash is at
    // index 4, so three characters from index 1, "4.0", are styled.
    score.addAttributes(1, slash - 1, figure);
    return score;
}

} // namespace

CourseCell2::CourseCell2(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, defaultWidth, rowHeight));
    m_mgvThumbnail = new ImageView(QRectF(12, 15, 120, 90));
    m_mgvThumbnail->setContentMode(View::ContentMode::ScaleAspectFill);
    m_mgvThumbnail->setClipsToBounds(true);
    const double column = 142;
    const double width = defaultWidth - column - 10;
    m_lblCourseTitle = new Label(QRectF(column, 14, width, 22));
    m_lblCourseTitle->setFont(Font::boldSystemFont(16));
    m_lblCourseTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblCourseInfo = new Label(QRectF(column, 38, width, 36));
    m_lblCourseInfo->setNumberOfLines(2);
    m_lblCourseInfo->setFont(Font::systemFont(13));
    m_lblCourseInfo->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    m_lblCourseTypeName = new Label(QRectF(column, 84, 60, 18));
    m_lblCourseTypeName->setFont(Font::systemFont(12));
    m_lblCourseTypeName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_vStarRating = new VRStarRatingView(QRectF(column + 62, 85, 70, 14));
    // The stars only display the rating; a touch on them must not change it.
    m_vStarRating->setUserInteractionEnabled(false);
    m_lblCourseScore = new Label(QRectF(column + 136, 81, 70, 22));
    m_lblCourseScore->setFont(Font::systemFont(12));
    m_lblCourseScore->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    for (Label *label : {m_lblCourseTitle, m_lblCourseInfo, m_lblCourseTypeName, m_lblCourseScore})
        label->setAutoresizingMask(View::FlexibleWidth);
    for (View *view : {static_cast<View *>(m_mgvThumbnail), static_cast<View *>(m_lblCourseTitle),
                       static_cast<View *>(m_lblCourseInfo), static_cast<View *>(m_lblCourseTypeName),
                       static_cast<View *>(m_vStarRating), static_cast<View *>(m_lblCourseScore)})
        contentView()->addSubview(view);

    const QStringList titles{QStringLiteral("下载"), QStringLiteral("暂停"), QStringLiteral("继续"), QStringLiteral("已下载")};
    // Runs parallel to the titles above: entry i receives the button titled titles[i]. Both lists
    // must keep the same order, and the loop's count must match them.
    Button **buttons[] = {&m_btnDownload, &m_btnPause, &m_btnResume, &m_btnDownloaded};
    for (int i = 0; i < 4; ++i) {
        // All four buttons share one frame at the right edge, so they would cover each other if
        // more than one were shown.
        auto *button = new Button(QRectF(defaultWidth - 60, 14, 50, 26));
        button->setAutoresizingMask(View::FlexibleLeftMargin);
        button->setTitle(titles.at(i));
        button->setAccessibilityLabel(titles.at(i));
        // The list offers no download controls.
        button->setHidden(true);
        contentView()->addSubview(button);
        *buttons[i] = button;
    }
    // The "已下载" button gets no action; it only states a result.
    m_btnDownload->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDownload(); });
    m_btnPause->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPause(); });
    m_btnResume->addTarget(this, Control::TouchUpInside, [this](Control *) { actionResume(); });
}

CourseCell2::~CourseCell2()
{
    // The notice handlers capture this cell, so their observations must end before it is gone.
    stopObservingDownloads();
}

bool CourseCell2::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<CourseCellObj *>(object);
    if (!row || !row->course())
        return true;
    const CourseModel::Ptr course = row->course();
    // Kept weakly, for the notice handlers and course(); the row object holds the strong
    // reference.
    m_course = course;
    m_lblCourseTitle->setText(course->course_name);
    m_lblCourseInfo->setText(course->course_info);
    m_lblCourseTypeName->setText(course->course_type_name);
    // A course without a rating gets an empty score text, which also wipes the score of the course
    // shown before. The stars below are set in either case, and a missing rating converts to 0
    // there.
    if (course->star_level.isValid() && !course->star_level.isNull())
        m_lblCourseScore->setAttributedText(courseScoreText(course->star_level));
    else
        m_lblCourseScore->setText(QString());
    for (Label *label : {m_lblCourseTitle, m_lblCourseInfo, m_lblCourseTypeName, m_lblCourseScore})
        label->setAccessibilityLabel(label->text());
    ImageViewLoading::setImageWithURL(m_mgvThumbnail, QUrl(course->thumbnail_url + QStringLiteral("?154_154")),
                                      QStringLiteral("courses_pictures"));
    m_vStarRating->setStarLevel(course->star_level.toFloat(), true);

    // The first match wins, so a course reported as both paused and downloading counts as Paused.
    // With no match the status is left alone; it is None in a new cell and after prepareForReuse.
    const auto manager = CourseManager::shareCourseManager();
    if (manager->isCourseDownloaded(course))
        m_downloadStatus = Downloaded;
    else if (manager->isCourseDownloadingPause(course))
        m_downloadStatus = Paused;
    else if (manager->isCourseDownloading(course))
        m_downloadStatus = Downloading;
    // Comes after the state was read, so later notices build on the value just set.
    observeDownloads();
    return true;
}

void CourseCell2::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    // Without this, notices would go on reaching a cell that waits for reuse.
    stopObservingDownloads();
    m_course.reset();
    // The next refill relies on this reset, as it has no branch that sets None.
    m_downloadStatus = None;
    ImageViewLoading::clear(m_mgvThumbnail);
}

void CourseCell2::observeDownloads()
{
    // A cell can be refilled without a reuse in between; dropping the old observations first keeps
    // it at one set of four instead of adding another.
    stopObservingDownloads();
    // Pairs each notice with the status it leads to. A terminated download counts as Paused, and a
    // deleted one falls back to None.
    const std::pair<QString, qint64> notices[] = {{QZNotiCourseDownloaded, Downloaded},
                                                  {QZNotiCourseDownloadTerminal, Paused},
                                                  {QZNotiCourseDownloadResume, Downloading},
                                                  {kCourseCellDownloadDeleteNotice, None}};
    for (const auto &[name, status] : notices) {
        // A plain copy for the handler to capture, since the handler runs long after this array is
        // gone.
        const qint64 becomes = status;
        m_observations.append(NotificationCenter::defaultCenter()->observe(this, name, [this, becomes](const Notification &notice) {
            // The course may have been released since the refill; the notice is then ignored.
            const CourseModel::Ptr shown = m_course.lock();
            const QVariant id = notice.userInfo.value(QStringLiteral("course_id"));
            // The notices concern any course, so the id decides. Both sides are compared as
            // integers, which lets an id sent as the text "12" match the number 12. A notice
            // without an id changes nothing.
            if (shown && id.isValid() && id.toLongLong() == shown->course_id.toLongLong())
                m_downloadStatus = becomes;
        }));
    }
}

void CourseCell2::stopObservingDownloads()
{
    // as_const keeps the range loop from detaching the Qt list.
    for (const int token : std::as_const(m_observations))
        NotificationCenter::defaultCenter()->removeObserver(token);
    m_observations.clear();
}

void CourseCell2::actionDownload()
{
    // The block is optional, and calling an empty std::function would throw.
    if (m_downloadBock)
        m_downloadBock(this);
}

void CourseCell2::actionPause()
{
    if (m_pauseBlock)
        m_pauseBlock(this);
}

void CourseCell2::actionResume()
{
    if (m_resumeBlock)
        m_resumeBlock(this);
}
