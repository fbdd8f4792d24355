#pragma once

#include "mine/data/WelfareModel.h"

#include <QVariantList>

// The welfare index: special and everyday tasks, and whether new rewards and new wishes wait.
class WelfareResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(WelfareResInfo)
    Q_PROPERTY(QVariantList special_tasks MEMBER special_tasks)
    Q_PROPERTY(bool hasNewWelfare MEMBER hasNewWelfare)
    Q_PROPERTY(QList<WelfareModel::Ptr> everyday_tasks MEMBER everyday_tasks)
    Q_PROPERTY(bool hasNewBless MEMBER hasNewBless)

public:
    // As received.
    QVariantList special_tasks;
    bool hasNewWelfare = false;
    QList<WelfareModel::Ptr> everyday_tasks;
    bool hasNewBless = false;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
