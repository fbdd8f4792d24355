/*
 * Ties each property to the key the service uses for it.
 */
#include "home/data/AdModel.h"

LUMORA_REGISTER_MODEL(AdModel)

JSONKeyPathMap AdModel::JSONKeyPathsByPropertyKey() const
{
    // The left name is the property, the right one the service's key: `duration` in an answer
    // fills `timeInterval`. A renamed property must be renamed here as well.
    return {{QStringLiteral("adId"), QStringLiteral("id")},
            {QStringLiteral("adImageUrl"), QStringLiteral("image_url")},
            {QStringLiteral("timeInterval"), QStringLiteral("duration")},
            {QStringLiteral("htmlUrl"), QStringLiteral("link_url")},
            {QStringLiteral("order"), QStringLiteral("order")},
            {QStringLiteral("courseId"), QStringLiteral("link_course_id")},
            {QStringLiteral("linkType"), QStringLiteral("link_type")},
            {QStringLiteral("linkSwitch"), QStringLiteral("link_switch")}};
}
