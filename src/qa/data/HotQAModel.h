#pragma once

#include "coursescreens/data/QuestionModel.h"

// A question with the answer shown beside it in the hot lists and the answer search.
class HotQAModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(HotQAModel)
    Q_PROPERTY(QuestionModel::Ptr question MEMBER question)
    Q_PROPERTY(AnswerModel::Ptr answer MEMBER answer)

public:
    QuestionModel::Ptr question;
    AnswerModel::Ptr answer;
};
