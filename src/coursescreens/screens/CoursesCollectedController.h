#pragma once

#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseListController.h"

// "收藏": the user's favourite courses, paged after the last row's item id. A change of the
// favourites (QZNotiCourseCollected) reloads it at once, shown or not.
class CoursesCollectedController final : public CourseListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoursesCollectedController)

public:
    explicit CoursesCollectedController(QObject *parent = nullptr);
    ~CoursesCollectedController() override;

    QVariant lastItemId() const { return m_lastItemId; }

    void easy_loadData() override;
    void easy_loadMoreData() override;

protected:
    void viewDidLoad() override;

private:
    // The next page starts after the last course shown.
    static void followLastCourse(CourseListController *list, const CourseModel::Ptr &last);

    QVariant m_lastItemId;
};
