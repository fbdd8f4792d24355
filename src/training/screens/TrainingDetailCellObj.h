#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "training/data/TrainingDetailModel.h"

// One row of the class detail. Every row of one load carries the same record, so a change
// made to it shows in each row when that row is reloaded.
class TrainingDetailCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailCellObj)

public:
    TrainingDetailCellObj(const KWCellClass &cellClass, const TrainingDetailModel::Ptr &model);
    ~TrainingDetailCellObj() override;

    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailApply(const TrainingDetailModel::Ptr &model);
    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailAssign(const TrainingDetailModel::Ptr &model);
    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailSignIn(const TrainingDetailModel::Ptr &model);
    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailDesc(const TrainingDetailModel::Ptr &model);
    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailContacts(const TrainingDetailModel::Ptr &model);
    static std::shared_ptr<TrainingDetailCellObj> objectWithTrainingDetailStudent(const TrainingDetailModel::Ptr &model);

    TrainingDetailModel::Ptr model() const { return m_model; }

private:
    TrainingDetailModel::Ptr m_model;
};
