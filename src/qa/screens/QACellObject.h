#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/QuestionModel.h"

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
