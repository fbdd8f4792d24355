/*
 * Points the base list's two loading hooks at the finished exams, one for a refresh and one for
 * the next page.
 */
#include "exam/screens/ExamFinishController.h"

ExamFinishController::ExamFinishController(QObject *parent)
    : ExamListController(parent)
{
    // Set at construction because loadView reads the title for the table's accessibility label.
    setTitle(QStringLiteral("已截止"));
}

ExamFinishController::~ExamFinishController() = default;

void ExamFinishController::loadData()
{
    fetch(Kind::Finish, false);
}

void ExamFinishController::loadMoreData()
{
    fetch(Kind::Finish, true);
}
