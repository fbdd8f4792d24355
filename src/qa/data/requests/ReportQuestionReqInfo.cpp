/*
 * Switches the cache off at construction, before a caller fills any field.
 */
#include "qa/data/requests/ReportQuestionReqInfo.h"

ReportQuestionReqInfo::ReportQuestionReqInfo()
{
    setUseCache(false);
}
