/*
 * Wraps exam results in table rows bound to the grade history cell, which is how
 * ExamHistoryGradeController turns a page of answers into something its table can show.
 */
#include "coursescreens/screens/ExamHistoryCellObj.h"

#include "coursescreens/screens/ExmHistoryGradeCell.h"

ExamHistoryCellObj::ExamHistoryCellObj(const ExamHistoryModel::Ptr &examHistory)
    : KWCellObject(KWCellClass::of<ExmHistoryGradeCell>())
    , m_examHistory(examHistory)
{
}

ExamHistoryCellObj::~ExamHistoryCellObj() = default;

std::shared_ptr<ExamHistoryCellObj> ExamHistoryCellObj::objectWithExamHistory(const ExamHistoryModel::Ptr &examHistory)
{
    return std::make_shared<ExamHistoryCellObj>(examHistory);
}

// Gives one row for each result in the order received, so an empty page gives an empty list, which
// the caller can test to see that nothing was added.
QList<KWCellObjectPtr> ExamHistoryCellObj::cellObjsWithExamHistorys(const QList<ExamHistoryModel::Ptr> &examHistorys)
{
    QList<KWCellObjectPtr> objects;
    for (const ExamHistoryModel::Ptr &history : examHistorys)
        objects.append(objectWithExamHistory(history));
    return objects;
}
