/*
 * Registers the comment model and picks the date transformer for create_time; other keys go to the
 * base.
 */
#include "qa/data/CommentUserModel.h"

#include "qa/data/QARecordValues.h"

LUMORA_REGISTER_MODEL(CommentUserModel)

ValueTransformer CommentUserModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("create_time"))
        return QARecordValues::dateTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
