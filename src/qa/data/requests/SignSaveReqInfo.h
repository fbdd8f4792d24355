#pragma once

#include "core/net/HttpGetRequest.h"

// Saves the current user's personal signature, and with `is_share_blog` also posts it to the
// colleague microblog.
class SignSaveReqInfo final : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(SignSaveReqInfo)

public:
    QString content;
    bool isShareBlog = false;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    // The wire keys: "content" and "is_share_blog".
    QVariantMap makeParams() override;
};
