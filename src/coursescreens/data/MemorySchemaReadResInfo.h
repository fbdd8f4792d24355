#pragma once

#include "core/model/BaseModel.h"

// The answer to a reading of the review outline: whether the reading counted, and the
// memory-curve task's pass state after it.
class MemorySchemaReadResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MemorySchemaReadResInfo)
    Q_PROPERTY(quint64 pass_state MEMBER pass_state)
    Q_PROPERTY(bool is_valid MEMBER is_valid)

public:
    quint64 pass_state = 0;
    bool is_valid = false;
};
