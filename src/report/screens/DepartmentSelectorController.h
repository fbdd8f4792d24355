#pragma once

#include "blog/screens/DepartmentCell.h"
#include "platform/GuardedRef.h"
#include "report/data/DepartmentTreeModel.h"
#include "toolkit/tree/TZViewController.h"

class DepartmentSelectorController;

class DepartmentSelectorControllerDelegate
{
public:
    virtual ~DepartmentSelectorControllerDelegate() = default;
    virtual void controller(DepartmentSelectorController *picker, const DepartmentTreeModel::Ptr &department) = 0;
};

// The department picker "选择单位": departments only. A department without sub-departments is
// chosen by its row; one with sub-departments opens, and the choose button on the department
// opened last chooses it.
class DepartmentSelectorController : public TZViewController, public DepartmentCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DepartmentSelectorController)

public:
    explicit DepartmentSelectorController(QObject *parent = nullptr);
    ~DepartmentSelectorController() override;

    // Not owned.
    DepartmentSelectorControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(DepartmentSelectorControllerDelegate *delegate) { m_delegate.reset(delegate); }
    // The row whose department carries the choose button; -1 for none.
    qint64 currentIndex() const { return m_currentIndex; }

    void loadData() override;
    void registCell() override;

    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

    // The choose button of a row.
    void departmentCell(DepartmentCell *cell, const ModelPtr &data) override;

protected:
    void viewDidLoad() override;

private:
    void showButtonAt(qint64 row, bool show);
    void choose(const DepartmentTreeModel::Ptr &department);

    GuardedRef<DepartmentSelectorControllerDelegate> m_delegate;
    qint64 m_currentIndex = -1;
    bool m_chosen = false;
};
