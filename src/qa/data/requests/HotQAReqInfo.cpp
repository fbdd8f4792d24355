/*
 * Turns a period number into the `type` text of the hot-questions request, so setHotQAType(1)
 * gives "week", and reads the answer as a HotQAModel.
 */
#include "qa/data/requests/HotQAReqInfo.h"

#include "qa/data/HotQAModel.h"

void HotQAReqInfo::setHotQAType(quint64 kind)
{
    m_hotQAType = kind;
    switch (kind) {
    case 0:
        type = QStringLiteral("day");
        break;
    case 1:
        type = QStringLiteral("week");
        break;
    case 2:
        type = QStringLiteral("month");
        break;
    default:
        break;
    }
}

const ModelClass *HotQAReqInfo::responseInfoClass() const
{
    return ModelClass::of<HotQAModel>();
}
