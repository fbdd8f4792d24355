/*
 * Names the course and the courseware node to report, and overrides where the request goes and how
 * its answer is read.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// Reports one courseware of a course read.
class ChapterReadReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ChapterReadReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(QString node_id MEMBER node_id)

public:
    // Set both ids before sending; they start as null strings.
    QString course_id;
    QString node_id;

    ChapterReadReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
