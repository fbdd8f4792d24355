#pragma once

#include "coursescreens/data/AnswerModel.h"
#include "platform/ui/table/KWCellObject.h"

// An answer as a row of a sectioned list. Two rows are the same row when their answers' ids
// are equal.
class QuestionDetailCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionDetailCellObject)

public:
    explicit QuestionDetailCellObject(const AnswerModel::Ptr &answer);
    ~QuestionDetailCellObject() override;
    static std::shared_ptr<QuestionDetailCellObject> objectWithAnswerModel(const AnswerModel::Ptr &answer);

    AnswerModel::Ptr answer;

    bool isEqual(const KWCellObject *other) const;
};
