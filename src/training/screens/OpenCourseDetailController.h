#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"
#include "training/screens/OpenCourseWarePlayers.h"

#include <QPointer>
#include <QString>

#include <memory>

class Button;
class CommonErrorResInfo;
class CourseChapterCellObj;
class CourseModel;
class CourseNodeResourceResInfo;
class CourseWareModel;
class ImageView;
class Label;
class OpenCourseDetailModel;

// "课程详情": one open course. The header shows its picture, name, lecturer, category and
// description (three lines until "展开"), and the favourite, praise and download switches;
// below it come the chapters, their coursewares numbered across the course. A tap on a
// courseware opens it: a video or an audio in the media player from where the user left it,
// a document in the reader (offline from a stored copy, at its stored page), a practice in
// the exercise page, a picture in the photo viewer.
//
// Made per opening; the opener sets `courseId` (the course's id as decimal text) and pushes it.
class OpenCourseDetailController final : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseDetailController)

public:
    explicit OpenCourseDetailController(QObject *parent = nullptr);
    ~OpenCourseDetailController() override;

    static OpenCourseDetailController *loadFromSB() { return new OpenCourseDetailController; }

    QString courseId;

    std::shared_ptr<OpenCourseDetailModel> detailModel() const { return m_detailModel; }
    // The course every action uses; none until the detail has loaded.
    std::shared_ptr<CourseModel> dataModel() const { return m_dataModel; }

    // The screens coursewares open in; the app's own unless replaced before a tap.
    const OpenCourseWarePlayers &players() const { return m_players; }
    void setPlayers(const OpenCourseWarePlayers &players) { m_players = players; }

    View *vHeader1() const { return m_vHeader1; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblLecturerName() const { return m_lblLecturerName; }
    Label *lblCourseCategory() const { return m_lblCourseCategory; }
    ImageView *ivPicture() const { return m_ivPicture; }
    Label *lblDesc() const { return m_lblDesc; }
    Button *btnMore() const;
    // Whether "展开" is still in the header: not once the whole description shows, nor when it
    // fits in three lines.
    bool hasMoreButton() const;
    Button *btnCollection() const { return m_btnCollection; }
    Button *btnPraise() const { return m_btnPraise; }
    Button *btnDownload() const { return m_btnDownload; }

    // Shows a detail answer: the header, the chapter rows and the footer for no chapters.
    void showDetail(const std::shared_ptr<OpenCourseDetailModel> &detail);

    void actionPraise();
    void actionCollection();
    void actionDownload();
    void actionMoreDesc();
    void setUpCourseDownloadState();

    // The courseware launcher.
    void onSelectCourseWare(CourseChapterCellObj *row, const IndexPath &indexPath);
    void showVideoCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void showRecordCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void showPdfCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void showTrainCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void showPictureCourseWare(const std::shared_ptr<CourseWareModel> &courseWare);
    void loadPdfViewController(const QString &filePath, const QString &nodeId, const QString &fileName);
    void loadPdfWithRemoteUrl(const QUrl &url, const QString &nodeId, const QString &fileName);
    // What the opened screens tell the page when the user is done.
    void QZ_MediaPlayerControllerDidCancel(ViewController *player);
    void dismissReaderViewController(ViewController *reader);
    void practiseControllerDidCancel(ViewController *practice);
    void practiseControllerDidFinish(ViewController *practice);

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void buildHeader();
    void loadCourseInfo();
    void layoutHeader();
    // With the description's height already measured.
    void layoutHeader(double descHeight);
    void buildChapterRows();
    void showLoadError(const std::shared_ptr<CommonErrorResInfo> &error);
    void playCourseWare(const std::shared_ptr<CourseWareModel> &courseWare,
                        const std::shared_ptr<CourseNodeResourceResInfo> &resource, bool audio);
    void present(ViewController *screen);
    // Records the favourite on the course, and on the course's shared state when it has one,
    // so that what the page reads next is what the service confirmed.
    static void setFavourite(CourseModel &course, bool favourite);

    std::shared_ptr<OpenCourseDetailModel> m_detailModel;
    std::shared_ptr<CourseModel> m_dataModel;
    OpenCourseWarePlayers m_players;
    View *m_vHeader1 = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblLecturerName = nullptr;
    Label *m_lblCourseCategory = nullptr;
    ImageView *m_ivPicture = nullptr;
    Label *m_lblDesc = nullptr;
    QPointer<Button> m_btnMore;
    Button *m_btnCollection = nullptr;
    Button *m_btnPraise = nullptr;
    Button *m_btnDownload = nullptr;
    // The switches ignore taps while their request runs.
    bool m_praising = false;
    bool m_collecting = false;
    // A video's loading box is up (it takes the touches) until its resource answers.
    bool m_videoLoading = false;
};
