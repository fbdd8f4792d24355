/*
 * Describes the call that reports a courseware as read: its path, the record its answer becomes
 * and the training server's manager. Caching is switched off in the constructor, before a caller
 * can send it.
 */
#include "course/data/requests/ChapterReadReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/ChapterReadModel.h"

ChapterReadReqInfo::ChapterReadReqInfo()
{
    // It changes something on the server: never answered from the cache.
    setUseCache(false);
}

QString ChapterReadReqInfo::requestPath() const
{
    return QStringLiteral("chapter/node/read");
}

const ModelClass *ChapterReadReqInfo::responseInfoClass() const
{
    return ModelClass::of<ChapterReadModel>();
}

HttpManager *ChapterReadReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
