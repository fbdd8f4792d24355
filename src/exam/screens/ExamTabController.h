#pragma once

#include "toolkit/container/TopSegController.h"

// The exam centre: the open and the closed exams side by side, switched by the segments
// "未截止" and "已截止" in the navigation bar or by a horizontal swipe.
class ExamTabController final : public TopSegController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamTabController)

public:
    explicit ExamTabController(QObject *parent = nullptr);
    ~ExamTabController() override;

protected:
    void viewDidLoad() override;
};
