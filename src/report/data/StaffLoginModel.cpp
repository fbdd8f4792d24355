/*
 * Reads the login time to the minute through the shared date transformer and leaves the other keys
 * to BaseModel.
 */
#include "report/data/StaffLoginModel.h"

#include "report/data/ReportValues.h"

LUMORA_REGISTER_MODEL(StaffLoginModel)

ValueTransformer StaffLoginModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("latest_login_time"))
        return ReportValues::dateTransformer(QStringLiteral("yyyy-MM-dd HH:mm"));
    return BaseModel::JSONTransformerForKey(key);
}
