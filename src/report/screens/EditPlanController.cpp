/*
 * Reuses the add-plan form to change or delete an existing plan. The form starts from the plan's
 * course and date; saving goes through a copy, so the plan changes only once the check has passed.
 * Save, cancel and confirmed delete are each reported to the edit delegate, and this code neither
 * closes the screen nor removes the plan itself.
 */
#include "report/screens/EditPlanController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/table/TableView.h"
#include "report/data/PlansManager.h"
#include "report/screens/EditPlanControllerDelegate.h"
#include "report/screens/QZRadioGroup.h"
#include "toolkit/alert/AlertViewBlock.h"

#include <QPointer>

EditPlanController::EditPlanController(QObject *parent)
    : AddPlanController(parent)
{
    setTitle(QStringLiteral("调整计划"));
}

EditPlanController::~EditPlanController() = default;

void EditPlanController::setDelegate(EditPlanControllerDelegate *delegate)
{
    // The delegate is kept twice: here with the edit type, for the save, cancel and delete
    // reports, and in the base class for its own calls. Set both together, or the two would
    // address different receivers.
    m_editDelegate = GuardedRef<EditPlanControllerDelegate>(delegate);
    AddPlanController::setDelegate(delegate);
}

void EditPlanController::viewDidLoad()
{
    AddPlanController::viewDidLoad();
    auto *footer = new View(QRectF(0, 0, 375, 80));
    m_deleteButton = new Button(QRectF(15, 20, 345, 44));
    m_deleteButton->setTitle(QStringLiteral("删除"));
    m_deleteButton->setTitleColor(QColor(Qt::white));
    m_deleteButton->setBackgroundColor(QColor(0xe6, 0x4a, 0x3b));
    m_deleteButton->setCornerRadius(4);
    m_deleteButton->setAccessibilityLabel(QStringLiteral("删除"));
    // The button's handler holds a guarded pointer, so a late tap finds null instead of a
    // destroyed screen.
    QPointer<EditPlanController> self(this);
    m_deleteButton->addTarget(this, Control::TouchUpInside, [self](Control *) {
        if (self)
            self->actionDelete();
    });
    footer->addSubview(m_deleteButton);
    tableView()->setTableFooterView(footer);
}

void EditPlanController::setupDefaultCourse(int)
{
    // Before the list arrives the first option shows; after it, the plan's own course by
    // name, or no option when the list does not offer it.
    int index = 0;
    if (!arrCourses().isEmpty())
        index = m_plan ? indexOfCourse(m_plan->course) : -1;
    // A course found at position 2 selects option 2; one that is not found gives -1, which becomes
    // the group's own "no selection" value.
    setCourseSelectedIndex(index < 0 ? KWRadioGroup::kNoSelection : index);
    // A plan without a valid date starts at the manager's current time.
    setCourseFireDate(m_plan && m_plan->fireDate.isValid() ? m_plan->fireDate : PlansManager::now());
}

std::optional<IndexPath> EditPlanController::willSelectRow(TableView *, const IndexPath &indexPath)
{
    // Returning the path unchanged lets every row be selected.
    return indexPath;
}

void EditPlanController::actionSave()
{
    const PlanModel::Ptr record = plan();
    // The form is written into a deep copy, so a failed check returns with the plan untouched.
    // After a passed check the values are copied back into the same object, so everyone sharing
    // that pointer sees the change and the delegate receives the original record, not the copy.
    const PlanModel::Ptr edited = record->deepCopy();
    saveFormDataToPlan(edited);
    if (!checkBeforeSaving())
        return;
    *record = *edited;
    if (EditPlanControllerDelegate *target = editDelegate())
        target->editPlanControllerDidSave(this, record);
}

void EditPlanController::actionCancel()
{
    if (EditPlanControllerDelegate *target = editDelegate())
        target->editPlanControllerDidCancel(this);
}

void EditPlanController::actionDelete()
{
    // The alert is answered after this method has returned, when the screen may already be gone.
    QPointer<EditPlanController> self(this);
    AlertViewBlock::alertViewWithTitle(QStringLiteral("提示"), QStringLiteral("确定删除该条学习计划？"),
                                       QStringLiteral("取消"), {QStringLiteral("删除")},
                                       [self](int) {
                                           if (!self)
                                               return;
                                           // The button index is ignored, because "删除" is the only
                                           // choice besides cancel. The delegate is looked up at
                                           // this moment, not when the alert opened, so a receiver
                                           // that has gone away is skipped.
                                           if (EditPlanControllerDelegate *target = self->editDelegate())
                                               target->editPlanControllerDidDelete(self, self->plan());
                                       },
                                       nullptr);
}
