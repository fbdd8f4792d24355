/*
 * Reads found questions as QuestionModel; SearchCourseReqInfo inherits this choice.
 */
#include "qa/data/requests/SearchQuestionReqInfo.h"

#include "coursescreens/data/QuestionModel.h"

const ModelClass *SearchQuestionReqInfo::responseInfoClass() const
{
    return ModelClass::of<QuestionModel>();
}
