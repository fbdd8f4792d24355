/*
 * Ties a question to MyQuestionCell through the base constructor and keeps the pointer it is
 * given, so counts written through the object reach the model the cell reads.
 */
#include "qa/screens/MyQuestionCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/MyQuestionCell.h"

MyQuestionCellObject::MyQuestionCellObject(const PersonalQuestionModel::Ptr &personalQuestion)
    : KWCellObject(KWCellClass::of<MyQuestionCell>())
    , personalQuestion(personalQuestion)
{
}

MyQuestionCellObject::~MyQuestionCellObject() = default;

std::shared_ptr<MyQuestionCellObject> MyQuestionCellObject::objectWithPersonalQuestion(const PersonalQuestionModel::Ptr &personalQuestion)
{
    return std::make_shared<MyQuestionCellObject>(personalQuestion);
}
