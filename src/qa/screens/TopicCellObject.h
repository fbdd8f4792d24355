#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/ui/table/KWCellObject.h"

// One question of a topic list. Two rows are the same row when their questions' ids are equal.
class TopicCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopicCellObject)

public:
    explicit TopicCellObject(const QuestionModel::Ptr &question);
    ~TopicCellObject() override;
    static std::shared_ptr<TopicCellObject> objectWithQuestion(const QuestionModel::Ptr &question);

    QuestionModel::Ptr question;

    bool isEqual(const TopicCellObject &other) const;
};
