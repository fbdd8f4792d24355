/*
 * Declares a list page that supplies just its title and loading hooks; fetching, paging and
 * display come from the base class.
 */
#pragma once

#include "exam/screens/ExamListController.h"

// The exam centre's page of closed exams ("已截止").
class ExamFinishController final : public ExamListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamFinishController)

public:
    explicit ExamFinishController(QObject *parent = nullptr);
    ~ExamFinishController() override;
    static ExamFinishController *loadFromSB() { return new ExamFinishController; }

    void loadData() override;
    void loadMoreData() override;
};
