/*
 * Turns a staff record into display values, making the thumbnail address only from an address that
 * is not empty.
 */
#include "report/screens/StaffLoginCellModel.h"

#include "toolkit/photo/PhotoBrowserInputs.h"

StaffLoginCellModel::StaffLoginCellModel(const StaffLoginModel &staff)
    : headerUrl(staff.header_url.isEmpty() ? QUrl() : PhotoBrowserInputs::thumb154(staff.header_url))
    , name(staff.staff_name)
    , positioin(staff.position_name)
{
    // Without a valid time loginTime stays unset, which the row shows as no login.
    if (staff.latest_login_time.isValid())
        loginTime = staff.latest_login_time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
