#pragma once

#include "core/net/HttpGetRequest.h"
#include "course/data/records/DimensionItemModel.h"
#include "course/data/records/EvaluationDetailModel.h"

// Adds or updates the user's evaluation of a course: a JSON body with the comment and one
// object per rated item. `evaluation_time` is never set, so never sent.
class CourseCreateEvaluateReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseCreateEvaluateReqInfo)

public:
    QVariant course_id;
    QString evaluation_content;
    QList<EvaluationDetailModel::Ptr> evaluation_detail;
    QString evaluation_time;

    // One detail per rated item, in order, with the item's score or 0 when it has none.
    void setDimensions(const QList<DimensionItemModel::Ptr> &items);

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
