/*
 * Supplies the conversions `create_time` and `type` need when a message is read from JSON; other
 * keys fall to the base class.
 */
#include "qa/data/PersonalMessageModel.h"

#include "core/model/JsonValues.h"
#include "qa/data/QARecordValues.h"

LUMORA_REGISTER_MODEL(PersonalMessageModel)

QString PersonalMessageModel::dateFormatter()
{
    return QLatin1String(JsonValues::kDateTimeFormat);
}

ValueTransformer PersonalMessageModel::create_timeJSONTransformer()
{
    return QARecordValues::dateTransformer();
}

ValueTransformer PersonalMessageModel::typeJSONTransformer()
{
    // A kind left out of this list reads as Unknown even if the enum has it, so extend both
    // together: 4 gives Invited, 9 gives Unknown.
    return QARecordValues::kindTransformer({Answered, Praised, Commented, Invited, Other});
}

ValueTransformer PersonalMessageModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("create_time"))
        return create_timeJSONTransformer();
    if (key == QLatin1String("type"))
        return typeJSONTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
