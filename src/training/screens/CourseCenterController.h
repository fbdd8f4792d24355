#pragma once

#include "platform/ui/table/IndexPath.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class CourseCellHeaderObj;
class NewMsgBtn;
class OpenCourseModel;
class OpenCoursePageModel;
class ViewController;

// The electives centre, "选修课", the start page of the open courses. One section of rows: the
// category and search buttons, the course newest on the shelf, the recommended courses and a
// guess-you-like group as cards two a row (a card of "暂无课程" where courses are missing), and
// "换一组>" for another group. Its navigation bar (or that of the container it sits in) holds
// the message and daily-task buttons with their red dots. Every page answer rebuilds the rows;
// the guess-you-like group stays across appearances until a pull-down or "换一组>".
class CourseCenterController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCenterController)

public:
    // How many card places the recommended and the guess-you-like courses fill at least.
    static constexpr int recommendedPlaces = 4;
    static constexpr int guessYouLikePlaces = 2;

    explicit CourseCenterController(QObject *parent = nullptr);
    ~CourseCenterController() override;

    static CourseCenterController *loadFromSB();

    void loadOpenCourse();
    void configOpenCourseData(const std::shared_ptr<OpenCoursePageModel> &page);
    void fillWithEmptyData();
    void configRecommandCourse();
    void configGuessYouLikeCourse();
    void removeGuessYouLikeCourse();
    void removeGuessUlikeCache();
    void changeGroup();
    void checkHasNewMsg();
    // Course id 0 is a placeholder card's: nothing opens.
    void showOpenCourseDetail(qint64 courseId);
    void showNewestCourses();
    void actionAllCourse();
    void actionCourseClassification();
    void actionSearchCourse();
    void showAnnouncement();
    void actionDailyTask();

    // The pull-down: the badges, a new guess-you-like group and the page.
    void easy_loadData() override;

    std::shared_ptr<OpenCoursePageModel> openCoursePageData() const { return m_openCoursePageData; }
    std::optional<QList<std::shared_ptr<OpenCourseModel>>> guessYouLikeCourse() const { return m_guessYouLikeCourse; }
    std::optional<IndexPath> courseGuessLikeIdx() const { return m_courseGuessLikeIdx; }
    NewMsgBtn *btnNewMsg() const;
    NewMsgBtn *btnDailyTask() const;
    std::shared_ptr<CourseCellHeaderObj> headerRecommended() const { return m_headerRecommended; }
    std::shared_ptr<CourseCellHeaderObj> headerGuessLike() const { return m_headerGuessLike; }

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setupNavigationButtons();
    // The screen whose bar the navigation stack shows: this one, or the container it is a page of.
    ViewController *barHost();
    // Appends rows of two cards over the courses; the index path of the last row appended.
    std::optional<IndexPath> appendCardRows(const QList<std::shared_ptr<OpenCourseModel>> &courses, bool marksEnd);
    void push(ViewController *screen, bool hidesBottomBar);

    std::shared_ptr<OpenCoursePageModel> m_openCoursePageData;
    // None until a page answer brings a group; kept across appearances.
    std::optional<QList<std::shared_ptr<OpenCourseModel>>> m_guessYouLikeCourse;
    std::optional<IndexPath> m_courseGuessLikeIdx;
    QPointer<NewMsgBtn> m_btnNewMsg;
    QPointer<NewMsgBtn> m_btnDailyTask;
    std::shared_ptr<CourseCellHeaderObj> m_headerRecommended;
    std::shared_ptr<CourseCellHeaderObj> m_headerGuessLike;
    // A page request superseded by a later one has its answers dropped.
    quint64 m_pageGeneration = 0;
    bool m_changingGroup = false;
};
