/*
 * Wraps a question and its search keyword as a row object that names QuestionTableViewCell as the
 * cell class to show it with; the factory hands it out in a shared pointer.
 */
#include "qa/screens/QuestionCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/QuestionTableViewCell.h"

QuestionCellObject::QuestionCellObject(const QuestionModel::Ptr &question, const QString &keyword)
    : KWCellObject(KWCellClass::of<QuestionTableViewCell>())
    , question(question)
    , keyword(keyword)
{
}

QuestionCellObject::~QuestionCellObject() = default;

std::shared_ptr<QuestionCellObject> QuestionCellObject::objectWithQuestionModel(const QuestionModel::Ptr &question,
                                                                                const QString &keyword)
{
    return std::make_shared<QuestionCellObject>(question, keyword);
}
