/*
 * Copies the four displayed values out of a ranking record, unchanged and unformatted.
 */
#include "exam/screens/MyExamRankCellModel.h"

#include "exam/data/MyExamRankModel.h"

MyExamRankCellModel::MyExamRankCellModel(const MyExamRankModel &row)
    : rank(row.rank)
    , name(row.name)
    , spentTime(row.spentTime)
    , score(row.score)
{
}
