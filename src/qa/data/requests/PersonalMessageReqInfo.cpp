/*
 * Turns a filter number into the request's `type` text and names the answer class; filter 2
 * assigns a null string, which clears an earlier choice.
 */
#include "qa/data/requests/PersonalMessageReqInfo.h"

#include "qa/data/PersonalMessageModel.h"

void PersonalMessageReqInfo::configMessageType(qint64 filter)
{
    switch (filter) {
    case 0: type = QStringLiteral("0"); break;
    case 1: type = QStringLiteral("1"); break;
    case 2: type = QString(); break;
    default: break;
    }
}

const ModelClass *PersonalMessageReqInfo::responseInfoClass() const
{
    return ModelClass::of<PersonalMessageModel>();
}
