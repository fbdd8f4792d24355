/*
 * Builds the paged query for a class's participants, with last_item_time deciding both what is
 * sent and whether the page counts as a continuation.
 */
#include "training/data/requests/StudentReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "training/data/StudentModel.h"

StudentReqInfo::StudentReqInfo()
{
}

QString StudentReqInfo::requestPath() const
{
    return QStringLiteral("trainingClass/listStudent");
}

const ModelClass *StudentReqInfo::responseInfoClass() const
{
    return ModelClass::of<StudentModel>();
}

HttpManager *StudentReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}

QVariantMap StudentReqInfo::makeParams()
{
    QVariantMap params{{QStringLiteral("training_id"), training_id}, {QStringLiteral("page_count"), page_count}};
    // Tests for null, not for empty: an empty but non-null time would still be sent.
    if (!last_item_time.isNull())
        params.insert(QStringLiteral("last_item_time"), last_item_time);
    return params;
}

bool StudentReqInfo::isContinuationPage()
{
    // Uses the same null test as makeParams, so a request that sends a time is a continuation
    // page; without one the base class decides.
    return !last_item_time.isNull() || HttpGetRequest::isContinuationPage();
}
