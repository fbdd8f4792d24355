#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QList>
#include <QString>

#include <memory>

// One section of a table model: its titles and its rows in order.
class KWTableViewModelSection final
{
public:
    QString headerTitle;
    QString footerTitle;
    QList<KWCellObjectPtr> rows;
    // Whether the section was collapsed (its rows taken out to be shown again later).
    bool ifCollapsed = false;
};

using KWTableViewModelSectionPtr = std::shared_ptr<KWTableViewModelSection>;
