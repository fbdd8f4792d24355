/*
 * Gives the outline request its path and the training manager. The null response class means no
 * model is named for the answer.
 */
#include "coursescreens/data/MemorySchemaReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

MemorySchemaReqInfo::MemorySchemaReqInfo() = default;

QString MemorySchemaReqInfo::requestPath() const
{
    return QStringLiteral("memory/getSchema");
}

const ModelClass *MemorySchemaReqInfo::responseInfoClass() const
{
    return nullptr;
}

HttpManager *MemorySchemaReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
