/*
 * Asks the training service for one page of results, to be decoded as GradeModel items.
 */
#include "report/data/HistoryGradeReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/GradeModel.h"

const ModelClass *HistoryGradeReqInfo::responseInfoClass() const
{
    return ModelClass::of<GradeModel>();
}

HttpManager *HistoryGradeReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap HistoryGradeReqInfo::makeParams()
{
    // Builds on the parameters of ListReqInfo, so the position is added to them rather than
    // replacing them.
    QVariantMap params = ListReqInfo::makeParams();
    params.insert(QStringLiteral("last_item_id"), lastItemId);
    return params;
}
