/*
 * Ties the answer row to its cell: the constructor passes AnswerDetailCell's class to the base,
 * and the factory method wraps construction in a shared pointer.
 */
#include "qa/screens/AnswerDetailCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/AnswerDetailCell.h"

AnswerDetailCellObject::AnswerDetailCellObject(const AnswerModel::Ptr &answer)
    : KWCellObject(KWCellClass::of<AnswerDetailCell>())
    , answer(answer)
{
}

AnswerDetailCellObject::~AnswerDetailCellObject() = default;

std::shared_ptr<AnswerDetailCellObject> AnswerDetailCellObject::objectWithAnswerModel(const AnswerModel::Ptr &answer)
{
    return std::make_shared<AnswerDetailCellObject>(answer);
}
