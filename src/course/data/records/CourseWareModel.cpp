/*
 * Registers the courseware model and compares coursewares by node id alone.
 */
#include "course/data/records/CourseWareModel.h"

LUMORA_REGISTER_MODEL(CourseWareModel)

bool CourseWareModel::isEqual(const CourseWareModel *other) const
{
    // The null checks are needed because two null strings compare equal.
    return other && !node_id.isNull() && !other->node_id.isNull() && node_id == other->node_id;
}
