/*
 * Reads is_top through the boolean transformer of JournalDetailResInfo; every other key keeps the
 * base conversion.
 */
#include "mine/data/MagazineModel.h"

#include "mine/data/JournalDetailResInfo.h"

LUMORA_REGISTER_MODEL(MagazineModel)

ValueTransformer MagazineModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("is_top"))
        return JournalDetailResInfo::booleanTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
