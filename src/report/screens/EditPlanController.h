#pragma once

#include "report/screens/AddPlanController.h"

class Button;
class EditPlanControllerDelegate;

// The form that adjusts or deletes one of the user's plans. It works on a copy of the store's
// record and writes the form into the record only when the checks pass, so a refused save
// leaves the stored plan as it was; a plan whose course is not offered keeps its course.
class EditPlanController : public AddPlanController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditPlanController)

public:
    explicit EditPlanController(QObject *parent = nullptr);
    ~EditPlanController() override;

    static EditPlanController *loadFromSB() { return new EditPlanController; }

    EditPlanControllerDelegate *editDelegate() const { return m_editDelegate.get(); }
    void setDelegate(EditPlanControllerDelegate *delegate);

    Button *deleteButton() const { return m_deleteButton; }

    void actionSave() override;
    void actionCancel();
    // Asks "确定删除该条学习计划？"; "删除" tells the delegate.
    void actionDelete();

    std::optional<IndexPath> willSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void setupDefaultCourse(int index) override;

private:
    GuardedRef<EditPlanControllerDelegate> m_editDelegate;
    Button *m_deleteButton = nullptr;
};
