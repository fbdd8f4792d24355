/*
 * Describes the request that posts a record: course, level, text and the picture list, sent as
 * img_url, go through the training HTTP manager, and the answer is read as ScenarioAddResInfo.
 * ScenarioManager::addScenario fills the fields.
 */
#include "exam/data/requests/ScenarioAddReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "exam/data/ScenarioAddResInfo.h"

QString ScenarioAddReqInfo::requestPath() const
{
    return QStringLiteral("scene/add");
}

const ModelClass *ScenarioAddReqInfo::responseInfoClass() const
{
    return ModelClass::of<ScenarioAddResInfo>();
}

HttpManager *ScenarioAddReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap ScenarioAddReqInfo::makeParams()
{
    return {{QStringLiteral("course_id"), courseId},
            {QStringLiteral("pass_level"), passLevel},
            {QStringLiteral("content"), content},
            {QStringLiteral("img_url"), images}};
}
