/*
 * Has each later page's rows read as BirthStaffModel.
 */
#include "mine/data/requests/BirthdayListTodayReqInfo.h"

#include "mine/data/BirthStaffModel.h"

const ModelClass *BirthdayListTodayReqInfo::responseInfoClass() const
{
    return ModelClass::of<BirthStaffModel>();
}
