#include "blog/screens/DiscussionGroupController.h"

#include "platform/ui/Label.h"
#include "platform/ui/table/TableViewCell.h"

namespace {

const QString discussionCellIdentifier = QStringLiteral("DiscussionGroupCell");

} // namespace

DiscussionGroupController::DiscussionGroupController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("讨论组"));
}

DiscussionGroupController::~DiscussionGroupController() = default;

void DiscussionGroupController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    tableView()->registerNib(
        [] {
            auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, discussionCellIdentifier);
            cell->textLabel()->setText(QStringLiteral("讨论组"));
            return cell;
        },
        discussionCellIdentifier);
}

int DiscussionGroupController::numberOfRows(TableView *, int)
{
    return placeholderRows;
}

TableViewCell *DiscussionGroupController::cellForRow(TableView *table, const IndexPath &indexPath)
{
    return table->dequeueReusableCell(discussionCellIdentifier, indexPath);
}
