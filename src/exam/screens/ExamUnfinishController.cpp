/*
 * Asks the base class for the exams of kind UnFinish, either as a fresh list or as the next page.
 */
#include "exam/screens/ExamUnfinishController.h"

ExamUnfinishController::ExamUnfinishController(QObject *parent)
    : ExamListController(parent)
{
    setTitle(QStringLiteral("未截止"));
}

ExamUnfinishController::~ExamUnfinishController() = default;

void ExamUnfinishController::loadData()
{
    fetch(Kind::UnFinish, false);
}

void ExamUnfinishController::loadMoreData()
{
    fetch(Kind::UnFinish, true);
}
