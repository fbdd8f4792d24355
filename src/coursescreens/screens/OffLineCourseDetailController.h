#pragma once

#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseWareReaderDelegate.h"
#include "player/screens/OldQZ_MediaPlayerController.h"
#include "player/screens/PractiseControllerDelegate.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class CourseChapterCellObj;
class CourseManager;
class CourseWareManager;
class CourseWareReader;
class Label;
struct IndexPath;

// "详情": a downloaded course read from the device without any request. Its chapters and
// coursewares come from the record the download kept; a tap opens a courseware from the
// unpacked package (video and audio in the older media screen, PDF in the reader, practice
// from its own exercises, pictures in the photo viewer). "删除" removes the course after
// "确定删除?". The caller sets the downloaded record and pushes the screen.
class OffLineCourseDetailController : public EasyTableViewController,
                                      public AutoBackScreen,
                                      public CourseWareReaderDelegate,
                                      public OldQZ_MediaPlayerDelegate,
                                      public ReaderViewControllerDelegate,
                                      public PractiseControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OffLineCourseDetailController)

public:
    static inline const QString kBroken = QStringLiteral("当前课件已损坏，请尝试重新下载");

    explicit OffLineCourseDetailController(QObject *parent = nullptr);
    ~OffLineCourseDetailController() override;

    static OffLineCourseDetailController *loadFromSB() { return new OffLineCourseDetailController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course);
    Label *lblName() const { return m_lblName; }
    CourseWareReader *courseWareReader() const;

    void onSelectCourseWare(CourseChapterCellObj *row, const IndexPath &indexPath);
    void showVideoCourseWare(const CourseWareModel::Ptr &courseWare);
    void showRecordCourseWare(const CourseWareModel::Ptr &courseWare);
    void showPdfCourseWare(const CourseWareModel::Ptr &courseWare);
    void showTrainCourseWare(const CourseWareModel::Ptr &courseWare);
    void showPictureCourseWare(const CourseWareModel::Ptr &courseWare);
    // The right bar button: asks, then deletes the downloaded course and leaves.
    void deleteCourse();

    // CourseWareReaderDelegate: a courseware read through the reader is marked read in the
    // downloaded record and queued for its read report.
    void courseWareReader(CourseWareReader *reader, const CourseWareModel::Ptr &courseWare) override;
    using CourseWareReaderDelegate::courseWareReader;
    // OldQZ_MediaPlayerDelegate
    bool answersDidCancel() const override { return true; }
    void QZ_MediaPlayerControllerDidCancel(OldQZ_MediaPlayerController *player) override;
    // ReaderViewControllerDelegate
    void dismissReaderViewController(ReaderViewController *reader) override;
    // PractiseControllerDelegate
    void practiseControllerDidFinish(PractiseController *controller) override;
    void practiseControllerDidCancel(PractiseController *controller) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void loadChapterData();
    void openMedia(const CourseWareModel::Ptr &courseWare, bool audio);
    void makeReaderIfNeeded();

    CourseModel::Ptr m_course;
    Label *m_lblName = nullptr;
    std::shared_ptr<CourseManager> m_courseManager;
    std::shared_ptr<CourseWareManager> m_courseWareManager;
    QPointer<CourseWareReader> m_courseWareReader;
};
