#pragma once

#include "core/model/BaseModel.h"

// A record read from exactly the keys its key map names: the JSON adapter tries no letter-case
// variant of a key for it, so a field whose key comes in another case stays empty. A missing
// key or a null leaves a field without a value, and a value is kept as it came (a variant
// field keeps a number a number).
class ExactKeyModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExactKeyModel)
};
