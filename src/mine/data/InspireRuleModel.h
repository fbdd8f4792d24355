#pragma once

#include "mine/data/InspireRuleItemModel.h"

// The rewards of the incentive rules, one nested record a rule; a rule the answer leaves out
// is none.
class InspireRuleModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(InspireRuleModel)
    Q_PROPERTY(InspireRuleItemModel::Ptr upgrade MEMBER upgrade)
    Q_PROPERTY(InspireRuleItemModel::Ptr signin MEMBER signin)
    Q_PROPERTY(InspireRuleItemModel::Ptr signinAll MEMBER signinAll)
    Q_PROPERTY(InspireRuleItemModel::Ptr birthdayBless MEMBER birthdayBless)
    Q_PROPERTY(InspireRuleItemModel::Ptr birthdayWelfare MEMBER birthdayWelfare)
    Q_PROPERTY(InspireRuleItemModel::Ptr entryAnniversary MEMBER entryAnniversary)

public:
    InspireRuleItemModel::Ptr upgrade;
    InspireRuleItemModel::Ptr signin;
    InspireRuleItemModel::Ptr signinAll;
    InspireRuleItemModel::Ptr birthdayBless;
    InspireRuleItemModel::Ptr birthdayWelfare;
    InspireRuleItemModel::Ptr entryAnniversary;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
