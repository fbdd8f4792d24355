/*
 * Asks for the package versions of several courses in one call. makeParams sends the field
 * `courseIds` under the name `course_ids`, so ids whose texts are 3 and 7 go as `3,7`.
 */
#include "course/data/requests/CourseUpdateInfoReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/requests/CourseUpdateInfoModel.h"
#include "course/data/requests/JoinedList.h"

QString CourseUpdateInfoReqInfo::requestPath() const
{
    return QStringLiteral("course/download/listVersion");
}

const ModelClass *CourseUpdateInfoReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseUpdateInfoModel>();
}

HttpManager *CourseUpdateInfoReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseUpdateInfoReqInfo::makeParams()
{
    return {{QStringLiteral("course_ids"), joinedList(courseIds)}};
}
