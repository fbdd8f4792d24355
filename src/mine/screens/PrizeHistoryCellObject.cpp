/*
 * Ties a prize record to the cell class that shows it: the constructor passes PrizeHistoryCell to
 * the base, and the factory method wraps the row in a shared pointer.
 */
#include "mine/screens/PrizeHistoryCellObject.h"

#include "mine/screens/PrizeHistoryCell.h"

PrizeHistoryCellObject::PrizeHistoryCellObject(const PrizeHistoryModel &model)
    : KWCellObject(KWCellClass::of<PrizeHistoryCell>())
    , m_prizeHistoryModel(model)
{
}

PrizeHistoryCellObject::~PrizeHistoryCellObject() = default;

std::shared_ptr<PrizeHistoryCellObject> PrizeHistoryCellObject::objectWithPrizeHistoryModel(const PrizeHistoryModel &model)
{
    return std::make_shared<PrizeHistoryCellObject>(model);
}
