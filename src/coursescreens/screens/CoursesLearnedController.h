#pragma once

#include "coursescreens/screens/CourseListController.h"

// "已完成": the courses the user has completed, paged by page number from 1.
class CoursesLearnedController final : public CourseListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoursesLearnedController)

public:
    explicit CoursesLearnedController(QObject *parent = nullptr);
    ~CoursesLearnedController() override;

    // The page the next pull-up asks for.
    qint64 currentPage() const { return m_currentPage; }

    void easy_loadData() override;
    void easy_loadMoreData() override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_currentPage = 1;
};
