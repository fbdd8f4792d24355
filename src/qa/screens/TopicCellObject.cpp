/*
 * Wraps a question as a table row shown by TopicTableViewCell, and compares rows by question id so
 * that separately loaded copies still match.
 */
#include "qa/screens/TopicCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/TopicTableViewCell.h"

TopicCellObject::TopicCellObject(const QuestionModel::Ptr &question)
    : KWCellObject(KWCellClass::of<TopicTableViewCell>())
    , question(question)
{
}

TopicCellObject::~TopicCellObject() = default;

std::shared_ptr<TopicCellObject> TopicCellObject::objectWithQuestion(const QuestionModel::Ptr &question)
{
    return std::make_shared<TopicCellObject>(question);
}

bool TopicCellObject::isEqual(const TopicCellObject &other) const
{
    // Without this test a null question would be dereferenced below; two empty rows count as
    // equal.
    if (!question || !other.question)
        return question == other.question;
    return question->id == other.question->id;
}
