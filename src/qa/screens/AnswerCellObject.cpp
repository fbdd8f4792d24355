/*
 * Ties a found answer and its search keyword to AnswerTableViewCell, the cell class that shows
 * them. The cell type is named here, so the header does not depend on it.
 */
#include "qa/screens/AnswerCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/AnswerTableViewCell.h"

// The parameters share the members' names: in qa(qa) the outer name is the member and the inner
// one the parameter.
AnswerCellObject::AnswerCellObject(const HotQAModel::Ptr &qa, const QString &keyword)
    : KWCellObject(KWCellClass::of<AnswerTableViewCell>())
    , qa(qa)
    , keyword(keyword)
{
}

AnswerCellObject::~AnswerCellObject() = default;

std::shared_ptr<AnswerCellObject> AnswerCellObject::objectWithQAModel(const HotQAModel::Ptr &qa, const QString &keyword)
{
    return std::make_shared<AnswerCellObject>(qa, keyword);
}
