#pragma once

class TableView;
class View;

// The picture and words an empty download list shows.
namespace DownloadEmptyView {

View *make(const char *message);
// Shows the empty view in the table while it has no rows; while it has rows the view is taken
// back, so that the table never releases it.
void show(TableView *tableView, View *emptyView);

} // namespace DownloadEmptyView
