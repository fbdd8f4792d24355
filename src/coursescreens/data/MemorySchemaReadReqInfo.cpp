#include "coursescreens/data/MemorySchemaReadReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "coursescreens/data/MemorySchemaReadResInfo.h"

MemorySchemaReadReqInfo::MemorySchemaReadReqInfo()
{
    // It changes something on the server (or reports a fact the server must see each
    // time): never answered from the answer cache.
    setUseCache(false);
}

QString MemorySchemaReadReqInfo::requestPath() const
{
    return QStringLiteral("memory/read");
}

const ModelClass *MemorySchemaReadReqInfo::responseInfoClass() const
{
    return ModelClass::of<MemorySchemaReadResInfo>();
}

HttpManager *MemorySchemaReadReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
