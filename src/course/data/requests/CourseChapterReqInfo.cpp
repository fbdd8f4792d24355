/*
 * Describes the chapter-list call: its path, the training server's manager and the answer class,
 * which brings chapters and tasks together. Cache use stays at the inherited setting.
 */
#include "course/data/requests/CourseChapterReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/CourseChapterResInfo.h"

QString CourseChapterReqInfo::requestPath() const
{
    return QStringLiteral("chapter/list");
}

const ModelClass *CourseChapterReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseChapterResInfo>();
}

HttpManager *CourseChapterReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
