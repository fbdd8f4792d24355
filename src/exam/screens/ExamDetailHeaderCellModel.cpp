/*
 * Takes from an exam just the name, status and times the header shows.
 */
#include "exam/screens/ExamDetailHeaderCellModel.h"

#include "exam/data/ExamModel.h"

ExamDetailHeaderCellModel::ExamDetailHeaderCellModel(const ExamModel &exam)
    : name(exam.examName)
    , status(exam.examStatus)
    , startTime(exam.beginTime)
    , endTime(exam.endTime)
{
}
