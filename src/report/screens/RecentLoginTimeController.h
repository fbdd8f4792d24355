/*
 * Declares a tree screen that is driven through overrides of TZViewController instead of calls of
 * its own. The load and registration overrides supply the data and the cells, and the row
 * overrides answer for one item at a time: its cell, its height, and what selecting, opening or
 * closing it does.
 */
#pragma once

#include "toolkit/tree/TZViewController.h"

// Each employee's latest login over the department tree: an opened department lists its
// employees first, then its sub-departments.
class RecentLoginTimeController : public TZViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecentLoginTimeController)

public:
    explicit RecentLoginTimeController(QObject *parent = nullptr);
    ~RecentLoginTimeController() override;

    void loadData() override;
    void registCell() override;

    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    // The optional result lets a row answer without a height of its own.
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

protected:
    void viewDidLoad() override;
};
