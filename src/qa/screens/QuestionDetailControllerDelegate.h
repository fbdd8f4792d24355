#pragma once

#include "coursescreens/data/QuestionModel.h"

class QuestionDetailController;

// Told when the question shown was deleted, just before its screen leaves.
class QuestionDetailControllerDelegate
{
public:
    virtual ~QuestionDetailControllerDelegate() = default;
    virtual void questionDetailController(QuestionDetailController *controller, const QuestionModel::Ptr &question) = 0;
};
