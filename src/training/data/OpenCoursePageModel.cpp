/*
 * Registers the electives centre's page record and maps three properties whose names differ from
 * their JSON keys.
 */
#include "training/data/OpenCoursePageModel.h"

LUMORA_REGISTER_MODEL(OpenCoursePageModel)

JSONKeyPathMap OpenCoursePageModel::JSONKeyPathsByPropertyKey() const
{
    // Starts from the base map so that its entries are kept.
    JSONKeyPathMap map = BaseModel::JSONKeyPathsByPropertyKey();
    map.insert(QStringLiteral("top_course"), QStringLiteral("new_top_course"));
    map.insert(QStringLiteral("recommendedCourse"), QStringLiteral("recommended_course"));
    map.insert(QStringLiteral("guessYouLikeCourse"), QStringLiteral("guess_you_like_course"));
    return map;
}
