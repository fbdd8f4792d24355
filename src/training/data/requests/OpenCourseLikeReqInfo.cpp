/*
 * Asks for more suggested courses, read as OpenCourseModel, and names those already held so the
 * service can leave them out.
 */
#include "training/data/requests/OpenCourseLikeReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/OpenCourseModel.h"

#include <QStringList>

OpenCourseLikeReqInfo::OpenCourseLikeReqInfo()
{
    setUseCache(false);
}

QString OpenCourseLikeReqInfo::requestPath() const
{
    return QStringLiteral("openCourse/guessyoulike/next");
}

const ModelClass *OpenCourseLikeReqInfo::responseInfoClass() const
{
    return ModelClass::of<OpenCourseModel>();
}

HttpManager *OpenCourseLikeReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap OpenCourseLikeReqInfo::makeParams()
{
    // Ids 3, 17 and 42 become "3,17,42"; with no ids the key is still sent, with empty text.
    QStringList ids;
    for (qint64 id : exist_course_ids)
        ids.append(QString::number(id));
    return {{QStringLiteral("exist_course_ids"), ids.join(QLatin1Char(','))}};
}
