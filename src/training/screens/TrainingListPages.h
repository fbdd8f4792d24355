#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QList>

class EasyTableViewController;

// What the training lists do with a page that arrived: a first page replaces the rows, a next
// page adds its rows to the end; both end their refresh, show the load-more footer while more
// may come and say "暂时没有内容" while the list is empty.
namespace TrainingListPages {

void showFirstPage(EasyTableViewController *screen, const QList<KWCellObjectPtr> &rows, bool hasMoreData);
void showNextPage(EasyTableViewController *screen, const QList<KWCellObjectPtr> &rows, bool hasMoreData);

} // namespace TrainingListPages
