/*
 * Copies the line limit and description text from the exam.
 */
#include "exam/screens/ExamDetailDescCellModel.h"

#include "exam/data/ExamModel.h"

ExamDetailDescCellModel::ExamDetailDescCellModel(const ExamModel &exam, int rows)
    : descRows(rows)
    , desc(exam.info)
{
}
