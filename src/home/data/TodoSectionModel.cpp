/*
 * Reads a group's last release time with the same date pattern as a single to-do's, and leaves the
 * other keys to BaseModel.
 */
#include "home/data/TodoSectionModel.h"

#include "report/data/ReportValues.h"

LUMORA_REGISTER_MODEL(TodoSectionModel)

ValueTransformer TodoSectionModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("last_release_time"))
        return ReportValues::dateTransformer(TodoModel::kReleaseTimePattern);
    return BaseModel::JSONTransformerForKey(key);
}
