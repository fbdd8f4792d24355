#pragma once

#include "training/data/StudentModel.h"

// The answer of a sign-up or a cancellation: `code` "1" when it succeeded, anything else is a
// refusal; `message` is for the user in both cases.
class ApplyTrainingModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ApplyTrainingModel)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QList<StudentModel::Ptr> apply_students MEMBER apply_students)

public:
    QString code;
    QString message;
    qint64 count = 0;
    QList<StudentModel::Ptr> apply_students;

    bool succeeded() const { return code == QLatin1String("1"); }
};
