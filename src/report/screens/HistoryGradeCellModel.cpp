/*
 * Copies the shown values out of a grade, so the row needs no record afterwards.
 */
#include "report/screens/HistoryGradeCellModel.h"

#include "report/data/GradeModel.h"

HistoryGradeCellModel::HistoryGradeCellModel(const GradeModel &grade)
    : score(grade.score)
    , time(grade.time)
    , courseName(grade.courseName)
{
}
