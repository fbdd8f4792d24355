#pragma once

#include "core/model/BaseModel.h"

// The tenant's own captions for the post and position fields of the profile.
class UserCustomFieldResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UserCustomFieldResInfo)
    Q_PROPERTY(QString post MEMBER post)
    Q_PROPERTY(QString position MEMBER position)

public:
    QString post;
    QString position;
};
