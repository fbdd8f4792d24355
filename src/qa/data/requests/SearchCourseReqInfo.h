#pragma once

#include "qa/data/requests/SearchQuestionReqInfo.h"

// A page of the questions of one topic: the query is the topic between "#" marks.
class SearchCourseReqInfo : public SearchQuestionReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(SearchCourseReqInfo)

public:
    QString requestPath() const override { return QStringLiteral("qa/search/course"); }
};
