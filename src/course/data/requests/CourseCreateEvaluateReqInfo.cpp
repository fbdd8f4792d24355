/*
 * Builds the evaluation a user submits: rated items become details, and makeParams() later
 * flattens these with the course id and comment into the body. Call setDimensions() before
 * sending, since later changes to an item's score are not picked up.
 */
#include "course/data/requests/CourseCreateEvaluateReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "course/data/records/CourseCreateEvaluateResInfo.h"

void CourseCreateEvaluateReqInfo::setDimensions(const QList<DimensionItemModel::Ptr> &items)
{
    // Clearing first makes a repeated call replace the details instead of doubling them.
    evaluation_detail.clear();
    for (const DimensionItemModel::Ptr &item : items) {
        if (item)
            evaluation_detail.append(EvaluationDetailModel::ofItem(*item));
    }
}

QString CourseCreateEvaluateReqInfo::requestPath() const
{
    return QStringLiteral("evaluation/content/addOrUpdate");
}

const ModelClass *CourseCreateEvaluateReqInfo::responseInfoClass() const
{
    return ModelClass::of<CourseCreateEvaluateResInfo>();
}

HttpManager *CourseCreateEvaluateReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap CourseCreateEvaluateReqInfo::makeParams()
{
    QVariantMap params;
    if (course_id.isValid())
        params.insert(QStringLiteral("course_id"), course_id);
    // Null means not set; an empty but non-null comment is still sent.
    if (!evaluation_content.isNull())
        params.insert(QStringLiteral("evaluation_content"), evaluation_content);
    QVariantList details;
    for (const EvaluationDetailModel::Ptr &detail : evaluation_detail) {
        if (detail)
            details.append(detail->setFields());
    }
    // Inserted without a check, so an evaluation with no rated items still carries an empty list.
    params.insert(QStringLiteral("evaluation_detail"), details);
    if (!evaluation_time.isNull())
        params.insert(QStringLiteral("evaluation_time"), evaluation_time);
    return params;
}
