#pragma once

#include "report/data/PlanModel.h"

class AddPlanController;

// Told by the add form; the form only fills the plan, the delegate stores it.
class AddPlanControllerDelegate
{
public:
    virtual ~AddPlanControllerDelegate() = default;
    virtual void addPlanControllerDidSavePlan(AddPlanController *controller, const PlanModel::Ptr &plan) = 0;
    virtual void addPlanControllerDidCancel(AddPlanController *controller) = 0;
};
