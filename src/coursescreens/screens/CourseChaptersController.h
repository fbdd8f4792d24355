#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/ui/table/IndexPath.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

#include <optional>

class CourseChapterCellObj;
class CourseDetailController;

// "章节列表": every chapter of a course with its coursewares, their types, states and names,
// and below them the course's exam when it has one. A locked courseware answers with the
// unlock hint; any other opens in the course browser. The exam row opens the exam's entry.
class CourseChaptersController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseChaptersController)

public:
    explicit CourseChaptersController(QObject *parent = nullptr);
    ~CourseChaptersController() override;

    static CourseChaptersController *loadFromSB() { return new CourseChaptersController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    // The detail that opened the page: it hears the course browser's unlock-all.
    CourseDetailController *courseDetailController() const;
    void setCourseDetailController(CourseDetailController *detail);

    void loadCourseData();
    void loadCourseChapter();
    void onSelectCourseWare(CourseChapterCellObj *object, const std::optional<IndexPath> &indexPath);
    void readCourseWare(const CourseWareModel::Ptr &courseWare);
    void showAlert();
    // The course's exam entry ("考试中心"), pushed.
    void showExam();

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    CourseModel::Ptr m_course;
    QPointer<CourseDetailController> m_courseDetailController;
    // The chapters' rows are shown (not the loading row): an exam answer then redraws them.
    bool m_chaptersShown = false;
};
