/*
 * Registers the model and maps its properties to the answer's keys. `packStatus` comes from
 * `status` and `courseStatus` from `course_status`, so the two are easily mixed up.
 */
#include "course/data/requests/CourseUpdateInfoModel.h"

LUMORA_REGISTER_MODEL(CourseUpdateInfoModel)

JSONKeyPathMap CourseUpdateInfoModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("courseId"), QStringLiteral("course_id")},
        {QStringLiteral("version"), QStringLiteral("version")},
        {QStringLiteral("size"), QStringLiteral("size")},
        {QStringLiteral("packStatus"), QStringLiteral("status")},
        {QStringLiteral("courseStatus"), QStringLiteral("course_status")},
    };
}
