#pragma once

#include "coursescreens/data/AnswerModel.h"

class AnswerDetailController;

// Told when the answer shown was deleted, or its question was deleted from a question page
// opened here.
class AnswerDetailControllerDelegate
{
public:
    virtual ~AnswerDetailControllerDelegate() = default;
    virtual void answerDetailController(AnswerDetailController *controller, const AnswerModel::Ptr &answer) = 0;
};
