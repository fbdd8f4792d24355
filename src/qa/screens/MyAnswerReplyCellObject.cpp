/*
 * Pairs one answer with the cell class that draws it: the constructor hands MessageReplyCell's
 * class to the base and keeps the answer for the cell to read.
 */
#include "qa/screens/MyAnswerReplyCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/MessageReplyCell.h"

MyAnswerReplyCellObject::MyAnswerReplyCellObject(const PersonalAnswerModel::Ptr &answer)
    : KWCellObject(KWCellClass::of<MessageReplyCell>())
    , answer(answer)
{
}

MyAnswerReplyCellObject::~MyAnswerReplyCellObject() = default;

std::shared_ptr<MyAnswerReplyCellObject> MyAnswerReplyCellObject::objectWithAnswer(const PersonalAnswerModel::Ptr &answer)
{
    return std::make_shared<MyAnswerReplyCellObject>(answer);
}
