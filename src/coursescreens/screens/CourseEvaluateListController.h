/*
 * Declares the evaluation list screen, which is given a course before it appears and optionally a
 * screen to return to. The base class's easy_ hooks forward to loadData and loadMoreData.
 */
#pragma once

#include "course/data/records/CourseModel.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class CourseEvaluateController;

// "任务评价": the write row, then the course's evaluations, 20 a page.
class CourseEvaluateListController final : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseEvaluateListController)

public:
    // Compared with the size of the first page to decide whether more may follow. It is not passed
    // to the fetch, so it has to match the page size the fetch really returns.
    static constexpr int kPageCount = 20;

    explicit CourseEvaluateListController(QObject *parent = nullptr);
    ~CourseEvaluateListController() override;

    static CourseEvaluateListController *loadFromSB() { return new CourseEvaluateListController; }

    CourseModel::Ptr course() const { return m_course; }
    // Does not start a load; the next appearance of the screen reads the new course.
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    ViewController *popToVC() const { return m_popToVC; }
    void setPopToVC(ViewController *screen) { m_popToVC = screen; }

    void loadData();
    void loadMoreData();
    void easy_loadData() override { loadData(); }
    void easy_loadMoreData() override { loadMoreData(); }
    void courseEvaluateControllerDidSubmit(CourseEvaluateController *composer);
    void actionAutoBack(QObject *sender) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void openComposer();

    CourseModel::Ptr m_course;
    // Guarded, not owned: it turns null when that screen is destroyed.
    QPointer<ViewController> m_popToVC;
};
