#pragma once

#include "mine/data/MyBlessModel.h"

// The wishes the user received, with their number.
class MyBlessResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyBlessResInfo)
    Q_PROPERTY(QList<MyBlessModel::Ptr> bless_records MEMBER bless_records)
    Q_PROPERTY(QVariant bless_count MEMBER bless_count)

public:
    QList<MyBlessModel::Ptr> bless_records;
    QVariant bless_count;
};
