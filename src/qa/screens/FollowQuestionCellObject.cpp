/*
 * Makes table row objects that name FollowQuestionListCell as their cell and keep the question's
 * pointer as given. A null question is accepted here; the cell checks for it when it is filled.
 */
#include "qa/screens/FollowQuestionCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/FollowQuestionListCell.h"

FollowQuestionCellObject::FollowQuestionCellObject(const FollowQuestionModel::Ptr &followQuestion)
    : KWCellObject(KWCellClass::of<FollowQuestionListCell>())
    , followQuestion(followQuestion)
{
}

FollowQuestionCellObject::~FollowQuestionCellObject() = default;

std::shared_ptr<FollowQuestionCellObject> FollowQuestionCellObject::objectWithFollowQuestionModel(const FollowQuestionModel::Ptr &followQuestion)
{
    return std::make_shared<FollowQuestionCellObject>(followQuestion);
}
