#pragma once

#include "core/model/BaseModel.h"

// One participant of a class. `apply_time` is kept as the service words it: it goes back
// verbatim as the paging key of the participant list.
class StudentModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StudentModel)
    Q_PROPERTY(QString student_name MEMBER student_name)
    Q_PROPERTY(QString student_img MEMBER student_img)
    Q_PROPERTY(QString apply_time MEMBER apply_time)

public:
    QString student_name;
    QString student_img;
    QString apply_time;
};
