/*
 * Copies a fetched record's display fields into a new shared list model, which starts folded
 * because extended keeps its default.
 */
#include "exam/screens/ScenarioListCellModel.h"

#include "exam/data/ScenarioModel.h"

ScenarioListCellModel::Ptr ScenarioListCellModel::initWithScenario(const ScenarioModel &scenario)
{
    auto model = std::make_shared<ScenarioListCellModel>();
    model->itemId = scenario.itemId;
    model->content = scenario.content;
    model->publishTime = scenario.publishTime;
    model->images = scenario.images;
    return model;
}
