#pragma once

#include "mine/data/PrizeHistoryModel.h"
#include "platform/ui/table/KWCellObject.h"

// A prize of the prize history as a row of the table-model kit: a copy of its record, shown
// by PrizeHistoryCell.
class PrizeHistoryCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrizeHistoryCellObject)

public:
    explicit PrizeHistoryCellObject(const PrizeHistoryModel &model);
    ~PrizeHistoryCellObject() override;

    static std::shared_ptr<PrizeHistoryCellObject> objectWithPrizeHistoryModel(const PrizeHistoryModel &model);

    const PrizeHistoryModel &prizeHistoryModel() const { return m_prizeHistoryModel; }

private:
    PrizeHistoryModel m_prizeHistoryModel;
};
