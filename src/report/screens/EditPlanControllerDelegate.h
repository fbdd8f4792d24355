#pragma once

#include "report/screens/AddPlanControllerDelegate.h"

class EditPlanController;

// Told by the edit form, which also answers as an add form when its back button is used.
class EditPlanControllerDelegate : public AddPlanControllerDelegate
{
public:
    virtual void editPlanControllerDidSave(EditPlanController *controller, const PlanModel::Ptr &plan) = 0;
    virtual void editPlanControllerDidCancel(EditPlanController *controller) = 0;
    virtual void editPlanControllerDidDelete(EditPlanController *controller, const PlanModel::Ptr &plan) = 0;
};
