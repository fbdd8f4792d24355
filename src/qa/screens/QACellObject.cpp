/*
 * Wraps a question as a table row shown by QATableViewCell and compares rows by question id, not
 * by object.
 */
#include "qa/screens/QACellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/QATableViewCell.h"

QACellObject::QACellObject(const QuestionModel::Ptr &question)
    : KWCellObject(KWCellClass::of<QATableViewCell>())
    , question(question)
{
}

QACellObject::~QACellObject() = default;

std::shared_ptr<QACellObject> QACellObject::objectWithQuestion(const QuestionModel::Ptr &question)
{
    return std::make_shared<QACellObject>(question);
}

bool QACellObject::isEqual(const QACellObject &other) const
{
    // Two null questions match, a null and a real one don't; neither reaches the ids below.
    if (!question || !other.question)
        return question == other.question;
    return question->id == other.question->id;
}
