/*
 * Connects the core's plan hooks to the store of whoever is logged in, looked up anew at each call
 * because login and logout replace it.
 */
#include "report/data/PlanStartup.h"

#include "core/hooks/PlanHooks.h"
#include "report/data/PlansManager.h"

void installPlanHooks()
{
    PlanHooks &hooks = PlanHooks::shared();
    hooks.postPlanChangeNotification = [] { PlansManager::postPlanChangeNotification(); };
    hooks.planWithIdentifier = [](const QString &identifier) -> ModelPtr {
        const auto store = PlansManager::sharePlansManager();
        return store ? store->planWithIdentifier(identifier) : nullptr;
    };
    hooks.updatePlan = [](const ModelPtr &plan) {
        const auto store = PlansManager::sharePlansManager();
        // A model of another type casts to null and is ignored, as is a call without a store.
        if (const auto record = std::dynamic_pointer_cast<PlanModel>(plan); store && record)
            store->updatePlan(record);
    };
    hooks.synPlansWithServer = [] {
        if (const auto store = PlansManager::sharePlansManager())
            store->synPlansWithServer();
    };
}
