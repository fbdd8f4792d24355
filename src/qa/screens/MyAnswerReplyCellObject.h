#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/PersonalAnswerModel.h"

// One answer of a user's answers, or of the new answers a message gathers.
class MyAnswerReplyCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyAnswerReplyCellObject)

public:
    explicit MyAnswerReplyCellObject(const PersonalAnswerModel::Ptr &answer);
    ~MyAnswerReplyCellObject() override;
    static std::shared_ptr<MyAnswerReplyCellObject> objectWithAnswer(const PersonalAnswerModel::Ptr &answer);

    PersonalAnswerModel::Ptr answer;
};
