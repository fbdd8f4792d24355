/*
 * Carries a shared answer model into the table's model, so a praise count changed on that answer
 * is there for the row's next reload.
 */
#pragma once

#include "coursescreens/data/AnswerModel.h"
#include "platform/ui/table/KWCellObject.h"

// The answer as the first row of its detail.
class AnswerDetailCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerDetailCellObject)

public:
    explicit AnswerDetailCellObject(const AnswerModel::Ptr &answer);
    ~AnswerDetailCellObject() override;
    static std::shared_ptr<AnswerDetailCellObject> objectWithAnswerModel(const AnswerModel::Ptr &answer);

    AnswerModel::Ptr answer;
};
