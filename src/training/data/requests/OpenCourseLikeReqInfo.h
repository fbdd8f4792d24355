#pragma once

#include "core/net/HttpGetRequest.h"

#include <QList>
#include <QString>

// A fresh guess-you-like batch leaving out the courses shown: their ids travel as one text
// joined by ",", empty for none.
class OpenCourseLikeReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OpenCourseLikeReqInfo)

public:
    QList<qint64> exist_course_ids;
    OpenCourseLikeReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
