/*
 * Registers the month's record and looks up single days in it.
 */
#include "mine/data/SigninListResInfo.h"

LUMORA_REGISTER_MODEL(SigninListResInfo)

bool SigninListResInfo::hasSignedDay(int day) const
{
    if (day < 1 || day > 31)
        return false;
    for (const QVariant &entry : days) {
        bool isNumber = false;
        const double value = entry.toDouble(&isNumber);
        // A numeric 5 or 5.0 matches day 5; 5.5 and the text "5" do not.
        if (isNumber && entry.typeId() != QMetaType::QString && value == day)
            return true;
    }
    return false;
}
