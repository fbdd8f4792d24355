/*
 * Registers the model and sends `create_time` through the shared date conversion; other keys take
 * the base class's.
 */
#include "qa/data/MessageLikeModel.h"

#include "qa/data/QARecordValues.h"

LUMORA_REGISTER_MODEL(MessageLikeModel)

ValueTransformer MessageLikeModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("create_time"))
        return QARecordValues::dateTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
