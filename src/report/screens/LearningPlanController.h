#pragma once

#include "platform/ui/table/TableViewController.h"
#include "report/screens/EditPlanControllerDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <memory>

class PlansManager;

// "学习提醒": the user's learning plans, earliest first, the entry to adding, adjusting and
// deleting them and to opening a plan's course. Must sit in a navigation stack.
class LearningPlanController : public TableViewController, public EditPlanControllerDelegate, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningPlanController)

public:
    explicit LearningPlanController(QObject *parent = nullptr);
    ~LearningPlanController() override;

    static LearningPlanController *loadFromSB() { return new LearningPlanController; }

    std::shared_ptr<PlansManager> plansManager() const { return m_plansManager.lock(); }

    // The store drops expired plans, the table reloads, the empty hint follows.
    void deleteExpiredPlans();
    void getReminderList();
    // Uploads what changed and merges the service's list; the list shows the merge.
    void syncWithServer();
    void actionAdd();
    void showCourseDetailWithPlan(const PlanModel::Ptr &plan);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

    void addPlanControllerDidSavePlan(AddPlanController *controller, const PlanModel::Ptr &plan) override;
    void addPlanControllerDidCancel(AddPlanController *controller) override;
    void editPlanControllerDidSave(EditPlanController *controller, const PlanModel::Ptr &plan) override;
    void editPlanControllerDidCancel(EditPlanController *controller) override;
    void editPlanControllerDidDelete(EditPlanController *controller, const PlanModel::Ptr &plan) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void reloadWithHint();

    std::weak_ptr<PlansManager> m_plansManager;
    bool m_observesLocalNotifications = false;
};
