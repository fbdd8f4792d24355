#pragma once

#include "core/net/HttpGetRequest.h"

// A video's practice sets. It has no path of its own and goes through the default
// manager; nothing sends it.
class VideoPracticeReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(VideoPracticeReqInfo)
    Q_PROPERTY(QString courseId MEMBER courseId)

public:
    QString courseId;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
};
