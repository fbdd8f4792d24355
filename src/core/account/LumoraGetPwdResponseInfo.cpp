/*
 * Reads `result` from a number or a numeric text and replaces anything unreadable with kNoResult.
 */
#include "core/account/LumoraGetPwdResponseInfo.h"

#include "core/account/AccountValues.h"

LUMORA_REGISTER_MODEL(LumoraGetPwdResponseInfo)

ValueTransformer LumoraGetPwdResponseInfo::JSONTransformerForKey(const QString &key) const
{
    if (key != QLatin1String("result"))
        return BaseModel::JSONTransformerForKey(key);
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        const QVariant number = AccountValues::idNumber(value);
        // The text "0" gives 0, while "ok" or 1.5 gives -1 and so cannot pass for success.
        return number.isValid() ? number : QVariant(kNoResult);
    };
    transformer.reverse = [](const QVariant &value) { return value; };
    return transformer;
}
