#pragma once

#include "core/model/BaseModel.h"

// One course assigned to a learner, with how far the learner got.
class CourseStaticsDetailModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseStaticsDetailModel)
    Q_PROPERTY(qint64 course_id MEMBER course_id)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(int status MEMBER status)

public:
    qint64 course_id = 0;
    QString course_name;
    // 0 not started, 1 learning, 2 learnt, 3 expired; any other answer reads 0.
    int status = 0;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
    // The state's text; empty for a state outside 0–3.
    QString statusDescription() const;
};
