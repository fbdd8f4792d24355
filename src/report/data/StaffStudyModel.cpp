/*
 * Ties each property of the completion record to the snake_case key the service uses. Some pairs
 * differ in more than spelling style, such as needCount, which is read from course_count_need.
 */
#include "report/data/StaffStudyModel.h"

LUMORA_REGISTER_MODEL(StaffStudyModel)

JSONKeyPathMap StaffStudyModel::JSONKeyPathsByPropertyKey() const
{
    // The left side must repeat the Q_PROPERTY name exactly, including the small b in createby and
    // the underscore in id_.
    return {
        {QStringLiteral("id_"), QStringLiteral("id")},
        {QStringLiteral("status"), QStringLiteral("status")},
        {QStringLiteral("staffId"), QStringLiteral("staff_id")},
        {QStringLiteral("statisticsDate"), QStringLiteral("statistics_date")},
        {QStringLiteral("needCount"), QStringLiteral("course_count_need")},
        {QStringLiteral("passCount"), QStringLiteral("course_count_pass")},
        {QStringLiteral("isDeleted"), QStringLiteral("is_deleted")},
        {QStringLiteral("createTime"), QStringLiteral("create_time")},
        {QStringLiteral("createby"), QStringLiteral("create_by")},
        {QStringLiteral("updateTime"), QStringLiteral("update_time")},
        {QStringLiteral("updateBy"), QStringLiteral("update_by")},
        {QStringLiteral("staffName"), QStringLiteral("staff_name")},
        {QStringLiteral("postName"), QStringLiteral("post_name")},
    };
}
