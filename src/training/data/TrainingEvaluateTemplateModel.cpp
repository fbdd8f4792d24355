/*
 * Registers the evaluation template and flattens its groups into one item list.
 */
#include "training/data/TrainingEvaluateTemplateModel.h"

LUMORA_REGISTER_MODEL(TrainingEvaluateTemplateModel)

QList<DimensionItemModel::Ptr> TrainingEvaluateTemplateModel::allItems() const
{
    QList<DimensionItemModel::Ptr> items;
    for (const EvaluationsModel::Ptr &group : evaluations_detail) {
        // Null groups and null items are left out, so callers can dereference each returned
        // pointer; the items are shared with the template, not copied.
        if (!group)
            continue;
        for (const DimensionItemModel::Ptr &item : group->arrDimension)
            if (item)
                items.append(item);
    }
    return items;
}
