/*
 * Declares the GET request that claims a course reward, with a constructor that turns caching off.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// Takes a course reward: 1 all read, 2 practice, 3 exam.
class CourseGetRewardReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(CourseGetRewardReqInfo)
    Q_PROPERTY(QString course_id MEMBER course_id)
    Q_PROPERTY(qint64 reward_type MEMBER reward_type)

public:
    QString course_id;
    // Starts as the all-read reward; the caller sets 2 or 3 for the others.
    qint64 reward_type = 1;

    CourseGetRewardReqInfo();
    QString requestPath() const override;
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
