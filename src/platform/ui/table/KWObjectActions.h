#pragma once

#include "platform/ui/table/IndexPath.h"

#include <functional>

class KWCellObject;
class QObject;

// What a row does when it is used: tapped, opened (shown with a disclosure indicator) or its
// detail button tapped. The tap and navigation blocks answer whether the row is deselected
// afterwards. The should-select block, when set, may refuse the selection of the row.
struct KWObjectActions
{
    using Block = std::function<bool(KWCellObject *object, QObject *target, const IndexPath &indexPath)>;

    Block tapAction;
    Block navigateAction;
    Block detailAction;
    Block shouldSelectAction;

    bool isEmpty() const { return !tapAction && !navigateAction && !detailAction && !shouldSelectAction; }
};
