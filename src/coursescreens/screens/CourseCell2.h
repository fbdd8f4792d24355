/*
 * Declares a table cell that pairs a fixed set of views with the download state of the course it
 * shows. The table fills it through shouldUpdateCellWithObject and empties it through
 * prepareForReuse; between the two, observed notices may change the state. The host reacts to the
 * download actions by setting blocks, each of which receives the cell and can read course() and
 * downloadStatus() from it.
 */
#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Button;
class ImageView;
class Label;
class VRStarRatingView;

// A course row: picture, name, description, type, average rating with its stars. The row
// follows the course's download state; its four download buttons stay hidden.
class CourseCell2 : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCell2)

public:
    static constexpr double rowHeight = 120;
    // `downloadStatus` values.
    enum DownloadStatus : qint64 { None = 0, Downloading = 2, Paused = 3, Downloaded = 4 };
    using Block = std::function<void(CourseCell2 *cell)>;

    explicit CourseCell2(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseCell2() override;

    // The same for every object, so a long description cannot make the row taller.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    // This and the two actions below only call their block, and do nothing while none is set; the
    // status is left unchanged.
    void actionDownload();
    void actionPause();
    void actionResume();

    // Null before the first refill, after prepareForReuse, and once the course's last owner has
    // let it go.
    CourseModel::Ptr course() const { return m_course.lock(); }
    qint64 downloadStatus() const { return m_downloadStatus; }
    // Stores the value only: no view is redrawn and no download is started or stopped.
    void setDownloadStatus(qint64 status) { m_downloadStatus = status; }
    Block downloadBock() const { return m_downloadBock; }
    void setDownloadBock(Block block) { m_downloadBock = std::move(block); }
    Block pauseBlock() const { return m_pauseBlock; }
    void setPauseBlock(Block block) { m_pauseBlock = std::move(block); }
    Block resumeBlock() const { return m_resumeBlock; }
    void setResumeBlock(Block block) { m_resumeBlock = std::move(block); }

    Label *lblCourseTitle() const { return m_lblCourseTitle; }
    Label *lblCourseInfo() const { return m_lblCourseInfo; }
    Label *lblCourseTypeName() const { return m_lblCourseTypeName; }
    ImageView *mgvThumbnail() const { return m_mgvThumbnail; }
    Label *lblCourseScore() const { return m_lblCourseScore; }
    VRStarRatingView *vStarRating() const { return m_vStarRating; }
    Button *btnDownload() const { return m_btnDownload; }
    Button *btnPause() const { return m_btnPause; }
    Button *btnResume() const { return m_btnResume; }
    Button *btnDownloaded() const { return m_btnDownloaded; }

private:
    void observeDownloads();
    void stopObservingDownloads();

    // Weak, so a cell waiting for reuse does not keep a course alive.
    std::weak_ptr<CourseModel> m_course;
    qint64 m_downloadStatus = None;
    // Tokens from the notification center, one for each observed notice; empty while the cell
    // observes nothing.
    QList<int> m_observations;
    Block m_downloadBock;
    Block m_pauseBlock;
    Block m_resumeBlock;
    Label *m_lblCourseTitle = nullptr;
    Label *m_lblCourseInfo = nullptr;
    Label *m_lblCourseTypeName = nullptr;
    ImageView *m_mgvThumbnail = nullptr;
    Label *m_lblCourseScore = nullptr;
    VRStarRatingView *m_vStarRating = nullptr;
    // The constructor creates these four through an array of pointers to the members, in this
    // order.
    Button *m_btnDownload = nullptr;
    Button *m_btnPause = nullptr;
    Button *m_btnResume = nullptr;
    Button *m_btnDownloaded = nullptr;
};
