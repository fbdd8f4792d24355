/*
 * Sends the hot-word GET to the training service's manager, with no parameters and no record
 * class.
 */
#include "downloads/data/CourseTopReqinfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

QString CourseTopReqinfo::requestPath() const
{
    return QStringLiteral("course/search/top");
}

HttpManager *CourseTopReqinfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
