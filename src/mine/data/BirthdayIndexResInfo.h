#pragma once

#include "mine/data/BirthCountModel.h"
#include "mine/data/BirthStaffModel.h"
#include "mine/data/LunarDateModel.h"

// The birthday index: today's date, the first page of today's birthdays and whether the user
// has wishes not yet looked at.
class BirthdayIndexResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BirthdayIndexResInfo)
    Q_PROPERTY(LunarDateModel::Ptr today MEMBER today)
    Q_PROPERTY(BirthCountModel::Ptr count_down MEMBER count_down)
    Q_PROPERTY(QList<BirthStaffModel::Ptr> birth_list MEMBER birth_list)
    Q_PROPERTY(bool hasNewBless MEMBER hasNewBless)

public:
    LunarDateModel::Ptr today;
    BirthCountModel::Ptr count_down;
    QList<BirthStaffModel::Ptr> birth_list;
    bool hasNewBless = false;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
