#pragma once

#include "course/data/records/ExamHistoryModel.h"
#include "platform/ui/table/KWCellObject.h"

// One result of the learner in a course exam, drawn by the grade history row.
class ExamHistoryCellObj final : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamHistoryCellObj)

public:
    explicit ExamHistoryCellObj(const ExamHistoryModel::Ptr &examHistory);
    ~ExamHistoryCellObj() override;

    static std::shared_ptr<ExamHistoryCellObj> objectWithExamHistory(const ExamHistoryModel::Ptr &examHistory);
    static QList<KWCellObjectPtr> cellObjsWithExamHistorys(const QList<ExamHistoryModel::Ptr> &examHistorys);

    ExamHistoryModel::Ptr examHistory() const { return m_examHistory; }

private:
    ExamHistoryModel::Ptr m_examHistory;
};
