/*
 * Reads a page of footprints as a PersonalTrackModel, not raw JSON.
 */
#include "qa/data/requests/PersonalTrackReqInfo.h"

#include "qa/data/PersonalTrackModel.h"

const ModelClass *PersonalTrackReqInfo::responseInfoClass() const
{
    return ModelClass::of<PersonalTrackModel>();
}
