/*
 * Has a page's past exchanges read as ExchangeHistoryModel records.
 */
#include "mine/data/requests/ExchangeHistoryReqInfo.h"

#include "mine/data/ExchangeHistoryModel.h"

const ModelClass *ExchangeHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExchangeHistoryModel>();
}
