#pragma once

#include <QDateTime>

class TrainingSignHistoryModel;

// What a sign-in record row shows of one slot.
class TrainingSignHistoryCellModel
{
public:
    TrainingSignHistoryCellModel() = default;
    explicit TrainingSignHistoryCellModel(const TrainingSignHistoryModel &history);

    QDateTime beginTime;
    QDateTime endTime;
    qint64 signStatus = 0;
};
