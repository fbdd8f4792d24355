/*
 * Declares the list page that supplies only the two load methods and a title; the table, its rows
 * and the paging come from ExamListController.
 */
#pragma once

#include "exam/screens/ExamListController.h"

// The exam centre's page of open exams ("未截止").
class ExamUnfinishController final : public ExamListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamUnfinishController)

public:
    explicit ExamUnfinishController(QObject *parent = nullptr);
    ~ExamUnfinishController() override;
    static ExamUnfinishController *loadFromSB() { return new ExamUnfinishController; }

    void loadData() override;
    void loadMoreData() override;
};
