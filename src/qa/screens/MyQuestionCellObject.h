/*
 * Carries one question between the list screen, which makes the object and later updates the
 * counts in it, and the cell, which reads it when filled.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/PersonalQuestionModel.h"

// One question of a user's questions.
class MyQuestionCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyQuestionCellObject)

public:
    explicit MyQuestionCellObject(const PersonalQuestionModel::Ptr &personalQuestion);
    ~MyQuestionCellObject() override;
    static std::shared_ptr<MyQuestionCellObject> objectWithPersonalQuestion(const PersonalQuestionModel::Ptr &personalQuestion);

    PersonalQuestionModel::Ptr personalQuestion;
};
