/*
 * Hands out one map by reference, so callers edit the registry itself.
 */
#include "course/data/records/CourseShareDataModel.h"

QHash<QString, CourseShareDataModel::Ptr> &CourseShareDataModel::shareCoursesInfo()
{
    static QHash<QString, Ptr> registry;
    return registry;
}
