/*
 * Describes the request for a page of records: paging goes by the last item's id, not by a page
 * number, and the answer is read as ScenarioModel. ScenarioManager::fetchScenarioList fills the
 * fields and turns the cache off.
 */
#include "exam/data/requests/ScenarioListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/ScenarioModel.h"

QString ScenarioListReqInfo::requestPath() const
{
    return QStringLiteral("scene/list");
}

const ModelClass *ScenarioListReqInfo::responseInfoClass() const
{
    return ModelClass::of<ScenarioModel>();
}

HttpManager *ScenarioListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ScenarioListReqInfo::makeParams()
{
    return {{QStringLiteral("course_id"), courseId},
            {QStringLiteral("pass_level"), passLevel},
            {QStringLiteral("last_item_id"), lastItemId},
            {QStringLiteral("page_count"), pageCount}};
}
