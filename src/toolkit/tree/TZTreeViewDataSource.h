#pragma once

#include "platform/ui/table/TableViewCell.h"
#include "toolkit/tree/TZTreeNodeInfo.h"

class TZTreeView;

// What a tree view asks of its items. A null item stands for the top level. Not owned by the
// tree view; one that is a QObject is forgotten when it is destroyed.
class TZTreeViewDataSource
{
public:
    virtual ~TZTreeViewDataSource() = default;

    virtual qint64 numberOfChildrenOfItem(TZTreeView *treeView, const TZItem &item) = 0;
    virtual TZItem child(TZTreeView *treeView, qint64 index, const TZItem &item) = 0;
    virtual TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item,
                                       const TZTreeNodeInfo::Ptr &treeNodeInfo) = 0;

    virtual void commitEditingStyle(TZTreeView *treeView, TableViewCell::EditingStyle style, const TZItem &item,
                                    const TZTreeNodeInfo::Ptr &treeNodeInfo);
    // Yes unless answered otherwise.
    virtual bool canEditRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &treeNodeInfo);
};
