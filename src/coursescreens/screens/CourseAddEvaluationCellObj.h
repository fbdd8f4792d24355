#pragma once

#include "platform/ui/table/KWCellObject.h"

// The write-an-evaluation row of an evaluation list; it leads to the composer only once the
// course is passed.
class CourseAddEvaluationCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAddEvaluationCellObj)

public:
    explicit CourseAddEvaluationCellObj(bool commentAble);
    ~CourseAddEvaluationCellObj() override;

    static std::shared_ptr<CourseAddEvaluationCellObj> objectWithCommentAble(bool commentAble);

    bool isCommentAble() const { return m_isCommentAble; }
    void setIsCommentAble(bool able) { m_isCommentAble = able; }

private:
    bool m_isCommentAble = false;
};
