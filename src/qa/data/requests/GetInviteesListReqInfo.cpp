/*
 * Reads the listInvitees answer as an InviteesListResInfo, replacing QAGetRequest's raw-JSON
 * default.
 */
#include "qa/data/requests/GetInviteesListReqInfo.h"

#include "qa/data/InviteesListResInfo.h"

const ModelClass *GetInviteesListReqInfo::responseInfoClass() const
{
    return ModelClass::of<InviteesListResInfo>();
}
