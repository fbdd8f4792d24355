/*
 * Supplies the answer-specific parts of a search list: which row object wraps a record, which
 * question belongs to a row, and which cell class draws it. The rest comes from
 * QASearchListController, which declares these hooks.
 */
#include "qa/screens/AnswerTableViewController.h"

#include "platform/ui/table/TableView.h"
#include "qa/screens/AnswerCellObject.h"
#include "qa/screens/AnswerTableViewCell.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"

AnswerTableViewController::AnswerTableViewController(QObject *parent)
    : QASearchListController(1, parent)
{
}

AnswerTableViewController::~AnswerTableViewController() = default;

AnswerTableViewController *AnswerTableViewController::loadFromSB()
{
    return new AnswerTableViewController;
}

KWCellObjectPtr AnswerTableViewController::cellObjectFor(const ModelPtr &record, const QString &word) const
{
    // A record that is not a HotQAModel gives a null row object.
    const auto qa = std::dynamic_pointer_cast<HotQAModel>(record);
    return qa ? AnswerCellObject::objectWithQAModel(qa, word) : nullptr;
}

QuestionModel::Ptr AnswerTableViewController::questionOf(KWCellObject *row) const
{
    // Null comes back for a row of another type and for one without a model, so callers must allow
    // for a missing question.
    auto *found = qobject_cast<AnswerCellObject *>(row);
    return found && found->qa ? found->qa->question : nullptr;
}

void AnswerTableViewController::registerRows()
{
    cellFactory()->registObjClass<AnswerCellObject>({});
    tableView()->setAccessibilityLabel(QStringLiteral("答案搜索结果"));
    TableViewHelper::registerNibForClass<AnswerTableViewCell>(tableView());
}
