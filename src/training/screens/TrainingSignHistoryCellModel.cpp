/*
 * Copies the window and the status out of a record, so the row needs no access to the record
 * afterwards.
 */
#include "training/screens/TrainingSignHistoryCellModel.h"

#include "training/data/TrainingSignHistoryModel.h"

TrainingSignHistoryCellModel::TrainingSignHistoryCellModel(const TrainingSignHistoryModel &history)
    : beginTime(history.begin_sign_time)
    , endTime(history.end_sign_time)
    , signStatus(history.signing_status)
{
}
