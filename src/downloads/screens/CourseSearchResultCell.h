#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <QPointer>

#include <functional>
#include <memory>

class Button;
class CourseManager;
class CourseModel;
class ImageView;
class Label;
class VRStarRatingView;

// A course found by the course search: picture, name with the keyword marked, description,
// type, score with its stars, and one of the download buttons for the course's state. The
// row follows the download notices for its current course, so a download that finishes or
// stops elsewhere shows at once.
class CourseSearchResultCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseSearchResultCell)

public:
    enum DownloadStatus : qint64 { NotDownloaded = 0, Downloading = 2, Paused = 3, Downloaded = 4 };
    using Block = std::function<void(CourseSearchResultCell *cell)>;

    static double cellHeight() { return 130; }
    // The colour of the keyword in the title.
    static QColor keyWordColor() { return QColor(40, 155, 98); }

    explicit CourseSearchResultCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseSearchResultCell() override;

    void updateCellWithCourse(const std::shared_ptr<CourseModel> &course, const QString &keyWord);
    void configHightColorText(const std::shared_ptr<CourseModel> &course, const QString &keyWord);
    void getDownloadStateOfCourse(const std::shared_ptr<CourseModel> &course);
    // Values other than the four states are kept and change no button.
    void setDownloadStatus(qint64 status);
    qint64 downloadStatus() const { return m_downloadStatus; }
    void observeCourseDownloadedNotfi();
    void removeObserver();
    std::shared_ptr<CourseManager> courseMgr() const;

    void actionDownload();
    void actionPause();
    void actionResume();

    std::shared_ptr<CourseModel> course() const { return m_course; }
    void setDownloadBock(Block block) { m_downloadBock = std::move(block); }
    void setPauseBlock(Block block) { m_pauseBlock = std::move(block); }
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
    // Notice observations held now (two once filled, whatever the number of fills).
    int observationCount() const { return int(m_observations.size()); }

private:
    std::shared_ptr<CourseModel> m_course;
    qint64 m_downloadStatus = NotDownloaded;
    Block m_downloadBock;
    Block m_pauseBlock;
    Block m_resumeBlock;
    QList<int> m_observations;

    Label *m_lblCourseTitle = nullptr;
    Label *m_lblCourseInfo = nullptr;
    Label *m_lblCourseTypeName = nullptr;
    ImageView *m_mgvThumbnail = nullptr;
    Label *m_lblCourseScore = nullptr;
    VRStarRatingView *m_vStarRating = nullptr;
    Button *m_btnDownload = nullptr;
    Button *m_btnPause = nullptr;
    Button *m_btnResume = nullptr;
    Button *m_btnDownloaded = nullptr;
};
