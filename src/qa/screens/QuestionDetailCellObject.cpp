/*
 * Wraps an answer as a list row shown by QuestionDetailCell. Rows compare by answer id, so two
 * separately loaded copies of one answer count as the same row even when their other fields
 * differ.
 */
#include "qa/screens/QuestionDetailCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/QuestionDetailCell.h"

QuestionDetailCellObject::QuestionDetailCellObject(const AnswerModel::Ptr &answer)
    : KWCellObject(KWCellClass::of<QuestionDetailCell>())
    , answer(answer)
{
}

QuestionDetailCellObject::~QuestionDetailCellObject() = default;

std::shared_ptr<QuestionDetailCellObject> QuestionDetailCellObject::objectWithAnswerModel(const AnswerModel::Ptr &answer)
{
    return std::make_shared<QuestionDetailCellObject>(answer);
}

bool QuestionDetailCellObject::isEqual(const KWCellObject *other) const
{
    const auto *row = qobject_cast<const QuestionDetailCellObject *>(other);
    if (!row)
        return false;
    // When an answer is missing the pointers decide: two empty rows are equal, an empty and a
    // filled one are not.
    if (!answer || !row->answer)
        return answer == row->answer;
    return answer->answer_id == row->answer->answer_id;
}
