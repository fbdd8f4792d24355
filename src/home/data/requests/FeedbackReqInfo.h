#pragma once

#include "core/net/HttpGetRequest.h"

// One feedback text of one of the four kinds, sent to the account service.
class FeedbackReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(FeedbackReqInfo)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString type MEMBER type)

public:
    QString content;
    // The kind's wire name; null (left out of the body) for a kind that has none.
    QString type;

    // 1 "functionOrIssue", 2 "optimizationOrSuggestions", 3 "consultingOrComplaints",
    // 4 "other"; any other kind leaves `type` as it is.
    void setFeedbackType(qint64 kind);

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
