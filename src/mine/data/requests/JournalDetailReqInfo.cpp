/*
 * Has the volume's answer read as a JournalDetailResInfo record.
 */
#include "mine/data/requests/JournalDetailReqInfo.h"

#include "mine/data/JournalDetailResInfo.h"

const ModelClass *JournalDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<JournalDetailResInfo>();
}
