/*
 * Pairs a question's model with a table row, so that the table can hold it like its other rows and
 * the cell can read the question back.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/FollowQuestionModel.h"

// One question a user follows.
class FollowQuestionCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FollowQuestionCellObject)

public:
    explicit FollowQuestionCellObject(const FollowQuestionModel::Ptr &followQuestion);
    ~FollowQuestionCellObject() override;
    static std::shared_ptr<FollowQuestionCellObject> objectWithFollowQuestionModel(const FollowQuestionModel::Ptr &followQuestion);

    FollowQuestionModel::Ptr followQuestion;
};
