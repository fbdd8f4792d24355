#pragma once

#include "toolkit/tree/TZViewController.h"

class StaffLoginModel;

// The manager's department tree with each opened department's staff above its
// sub-departments; a staff row opens that learner's report.
class StudentTreeController : public TZViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentTreeController)

public:
    explicit StudentTreeController(QObject *parent = nullptr);
    ~StudentTreeController() override;

    void loadData() override;
    void registCell() override;

    TableViewCell *cellForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    std::optional<double> heightForRowForItem(TZTreeView *treeView, const TZItem &item,
                                              const TZTreeNodeInfo::Ptr &info) override;
    void didSelectRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didExpandRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;
    void didCollapseRowForItem(TZTreeView *treeView, const TZItem &item, const TZTreeNodeInfo::Ptr &info) override;

    // Pushes the learner's report of the employee on the screen's navigation stack.
    static void openLearningReport(ViewController *from, const StaffLoginModel &staff);
};
