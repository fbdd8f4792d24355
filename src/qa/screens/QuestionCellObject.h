#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/ui/table/KWCellObject.h"

// A question found by a keyword search, with the keyword it was found by.
class QuestionCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionCellObject)

public:
    QuestionCellObject(const QuestionModel::Ptr &question, const QString &keyword);
    ~QuestionCellObject() override;
    static std::shared_ptr<QuestionCellObject> objectWithQuestionModel(const QuestionModel::Ptr &question,
                                                                       const QString &keyword);

    QuestionModel::Ptr question;
    QString keyword;
};
