/*
 * Copies a study record's name, post and two counts into display fields.
 */
#include "report/screens/StudentSelector2CellModel.h"

StudentSelector2CellModel::StudentSelector2CellModel(const StaffStudyModel &staff)
    : name(staff.staffName)
    , position(staff.postName)
    , needStudyCount(staff.needCount)
    , hasStudyCount(staff.passCount)
{
}
