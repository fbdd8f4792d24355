/*
 * Reads the tenant id through the shared id conversion, which takes numbers and numeric text;
 * other keys go to the base model.
 */
#include "core/account/UserLoginResponseInfo.h"

#include "core/account/AccountValues.h"

LUMORA_REGISTER_MODEL(UserLoginResponseInfo)

ValueTransformer UserLoginResponseInfo::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("tenantId"))
        return AccountValues::idTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
