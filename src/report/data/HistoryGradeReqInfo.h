#pragma once

#include "core/net/HttpGetRequest.h"

// A page of the user's past results; "last_item_id" is the number of results already loaded.
class HistoryGradeReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(HistoryGradeReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("historyGrade/get"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
