/*
 * Declares a request sent as a POST, with course, status and date as its properties;
 * HttpPostRequest comes in through the HttpGetRequest.h include.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// Sets the user's status of a course on a date.
class CourseUpdateStatusReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseUpdateStatusReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString date MEMBER date)

public:
    QString course_id;
    // Stays 0 unless the caller sets it.
    qint64 status = 0;
    QString date;

    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
