/*
 * Copies the name and post of a staff record and derives a thumbnail address when there is one.
 */
#include "report/screens/StudentCellModel.h"

#include "toolkit/photo/PhotoBrowserInputs.h"

StudentCellModel::StudentCellModel(const StaffLoginModel &staff)
    : headerUrl(staff.header_url.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(staff.header_url))
    , name(staff.staff_name)
    , postName(staff.post_name)
{
}
