#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/ui/table/KWCellObject.h"

// A question learners asked about a course, as a row of its discussion.
class CourseDiscussCellObj final : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDiscussCellObj)

public:
    explicit CourseDiscussCellObj(const QuestionModel::Ptr &question);
    ~CourseDiscussCellObj() override;

    static std::shared_ptr<CourseDiscussCellObj> objectWithQuestion(const QuestionModel::Ptr &question);

    QuestionModel::Ptr question() const { return m_question; }

private:
    QuestionModel::Ptr m_question;
};
