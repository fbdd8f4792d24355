#include "toolkit/list/TableViewEmptyHint.h"

#include "platform/ui/Image.h"
#include "toolkit/list/TableViewHelper.h"

namespace TableViewEmptyHint {

void hintEmptyWithFooter(TableView *tableView)
{
    // An empty message, not a missing one: no text is drawn under the picture.
    TableViewHelper::showNoDataFooterViewWithImage(tableView, Image::named(QStringLiteral("common_no_data")),
                                                   QString(QLatin1String("")), 0);
}

} // namespace TableViewEmptyHint
