#pragma once

#include "toolkit/tree/TZViewController.h"

// An organisation tree on the tree screen base: departments open and close on a tap, and one
// department fills in its staff only when it is first opened, as the address book does.
class TreeSampleController final : public TZViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TreeSampleController)

public:
    explicit TreeSampleController(QObject *parent = nullptr);
    ~TreeSampleController() override;

    void loadData() override;
    void registCell() override;
    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

private:
    void fillLate(const TZItem &department);

    TZItem m_lateDepartment;
    bool m_lateFilled = false;
};
