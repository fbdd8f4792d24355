/*
 * Declares a GET request whose one property, `node_id`, picks the node; the overrides supply path,
 * answer class and manager.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// One node's courseware with its practices.
class CourseNodeResourceReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseNodeResourceReqInfo)
    Q_PROPERTY(QString node_id MEMBER node_id)

public:
    QString node_id;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
