/*
 * Supplies the question-specific parts of a search list: it turns records into rows, reads the
 * question back from a row and registers the cell. The base class drives the search.
 */
#include "qa/screens/QuestionTableViewController.h"

#include "platform/ui/table/TableView.h"
#include "qa/screens/QuestionCellObject.h"
#include "qa/screens/QuestionTableViewCell.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewHelper.h"

QuestionTableViewController::QuestionTableViewController(QObject *parent)
    : QASearchListController(0, parent)
{
}

QuestionTableViewController::~QuestionTableViewController() = default;

QuestionTableViewController *QuestionTableViewController::loadFromSB()
{
    return new QuestionTableViewController;
}

// A record that is not a question gives null instead of a row. The word travels with the row so
// that the cell can colour it.
KWCellObjectPtr QuestionTableViewController::cellObjectFor(const ModelPtr &record, const QString &word) const
{
    const auto question = std::dynamic_pointer_cast<QuestionModel>(record);
    return question ? QuestionCellObject::objectWithQuestionModel(question, word) : nullptr;
}

QuestionModel::Ptr QuestionTableViewController::questionOf(KWCellObject *row) const
{
    auto *found = qobject_cast<QuestionCellObject *>(row);
    return found ? found->question : nullptr;
}

void QuestionTableViewController::registerRows()
{
    // No wiring is passed, as the cell has no callbacks to set.
    cellFactory()->registObjClass<QuestionCellObject>({});
    tableView()->setAccessibilityLabel(QStringLiteral("问题搜索结果"));
    TableViewHelper::registerNibForClass<QuestionTableViewCell>(tableView());
}
