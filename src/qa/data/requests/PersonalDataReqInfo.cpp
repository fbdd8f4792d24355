/*
 * Reads the account's Q&A summary as a PersonalModel, not raw JSON.
 */
#include "qa/data/requests/PersonalDataReqInfo.h"

#include "qa/data/PersonalModel.h"

const ModelClass *PersonalDataReqInfo::responseInfoClass() const
{
    return ModelClass::of<PersonalModel>();
}
