/*
 * Puts a page of rows into a list screen's model and then into its table. A first page rebuilds
 * the model and reloads the whole table, while a next page inserts its own rows only. Both finish
 * in one shared step that sets the footer and the empty notice.
 */
#include "training/screens/TrainingListPages.h"

#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"

namespace {

// Runs after the table has taken the new rows, so the empty notice is decided on the current
// content.
void afterPage(TableView *table, bool hasMoreData)
{
    ScrollViewRefresh::setFooterHidden(table, !hasMoreData);
    TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

} // namespace

namespace TrainingListPages {

void showFirstPage(EasyTableViewController *screen, const QList<KWCellObjectPtr> &rows, bool hasMoreData)
{
    KWMutableTableViewModelKv::removeAllObjs(screen->model());
    screen->model()->addSectionWithTitle(QString());
    screen->model()->addObjectsFromArray(rows);
    TableView *table = screen->tableView();
    ScrollViewRefresh::headerEndRefreshing(table);
    table->reloadData();
    afterPage(table, hasMoreData);
}

void showNextPage(EasyTableViewController *screen, const QList<KWCellObjectPtr> &rows, bool hasMoreData)
{
    TableView *table = screen->tableView();
    // Index of the last section, where the next page goes: three sections give 2, and none gives 0
    // instead of -1.
    const int section = std::max(0, KWMutableTableViewModelKv::sectionCount(screen->model()) - 1);
    // The model takes the rows first, as the argument, and what it returns tells the table what to
    // insert.
    TableViewHelper::insertRows(table, KWMutableTableViewModelKv::addObjectsFromArray(screen->model(), rows, section));
    ScrollViewRefresh::footerEndRefreshing(table);
    afterPage(table, hasMoreData);
}

} // namespace TrainingListPages
