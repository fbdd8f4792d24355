/*
 * Maps the search result's property names to the service's JSON names and normalises the read
 * state with the rule the announcement list uses, so both show an announcement as read on the same
 * terms.
 */
#include "training/data/AnnouncementSearchModel.h"

#include "training/data/AnnouncementModel.h"

LUMORA_REGISTER_MODEL(AnnouncementSearchModel)

JSONKeyPathMap AnnouncementSearchModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("title"), QStringLiteral("title")},
        {QStringLiteral("announcementTypeName"), QStringLiteral("announcement_type_name")},
        {QStringLiteral("rowNum"), QStringLiteral("row_num")},
        {QStringLiteral("announcementId"), QStringLiteral("announcement_id")},
        {QStringLiteral("readStatus"), QStringLiteral("read_status")},
        {QStringLiteral("publishTime"), QStringLiteral("publish_time")},
    };
}

ValueTransformer AnnouncementSearchModel::JSONTransformerForKey(const QString &key) const
{
    // The key here is the property name, not the JSON name read_status that the map above pairs
    // with it.
    if (key == QLatin1String("readStatus"))
        return AnnouncementModel::readStatusTransformer();
    return BaseModel::JSONTransformerForKey(key);
}
