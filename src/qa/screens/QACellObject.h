#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/ui/table/KWCellObject.h"

// One question of the board. Two rows are the same row when their questions' ids are equal.
class QACellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QACellObject)

public:
    explicit QACellObject(const QuestionModel::Ptr &question);
    ~QACellObject() override;
    static std::shared_ptr<QACellObject> objectWithQuestion(const QuestionModel::Ptr &question);

    QuestionModel::Ptr question;

    bool isEqual(const QACellObject &other) const;
};
