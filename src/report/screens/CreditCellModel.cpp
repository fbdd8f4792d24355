/*
 * Copies the four shown fields, so the row keeps no link to the record.
 */
#include "report/screens/CreditCellModel.h"

#include "report/data/CreditModel.h"

CreditCellModel::CreditCellModel(const CreditModel &credit)
    : courseName(credit.courseName)
    , time(credit.time)
    , credit(credit.credit)
    , state(credit.state)
{
}
