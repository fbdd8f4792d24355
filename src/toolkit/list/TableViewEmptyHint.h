#pragma once

class TableView;

namespace TableViewEmptyHint {

// The empty-data footer with the picture "common_no_data" and no text, for section 0.
void hintEmptyWithFooter(TableView *tableView);

} // namespace TableViewEmptyHint
