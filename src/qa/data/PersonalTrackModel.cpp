/*
 * Registers the footprint model and converts its date and kind when read from JSON.
 */
#include "qa/data/PersonalTrackModel.h"

#include "qa/data/QARecordValues.h"

LUMORA_REGISTER_MODEL(PersonalTrackModel)

ValueTransformer PersonalTrackModel::typeJSONTransformer()
{
    // The kinds are not consecutive: 6 gives Followed, while 3 is not listed and gives Unknown.
    return QARecordValues::kindTransformer({Answered, Agreed, Followed});
}

ValueTransformer PersonalTrackModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("create_time"))
        return QARecordValues::dateTransformer();
    if (key == QLatin1String("type"))
        return typeJSONTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
