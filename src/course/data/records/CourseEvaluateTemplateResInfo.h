/*
 * Carries one course's evaluation form: its codes, names and ids and the list of evaluation
 * details. The properties are bound to public members, so access by property name and direct
 * access work on the same storage.
 */
#pragma once

#include "course/data/records/EvaluationsModel.h"

// The evaluation template of a course, with the user's comment saved earlier.
class CourseEvaluateTemplateResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseEvaluateTemplateResInfo)
    Q_PROPERTY(QString evaluation_method_code MEMBER evaluation_method_code)
    Q_PROPERTY(QString evaluation_content MEMBER evaluation_content)
    Q_PROPERTY(QString score_method_code MEMBER score_method_code)
    Q_PROPERTY(QList<EvaluationsModel::Ptr> evaluations_detail MEMBER evaluations_detail)
    Q_PROPERTY(QString lecture_name MEMBER lecture_name)
    Q_PROPERTY(QVariant evaluation_template_id MEMBER evaluation_template_id)
    Q_PROPERTY(QString evaluation_tmeplate_name MEMBER evaluation_tmeplate_name)
    Q_PROPERTY(QString course_name MEMBER course_name)
    Q_PROPERTY(QVariant course_id MEMBER course_id)

public:
    QString evaluation_method_code;
    QString evaluation_content;
    QString score_method_code;
    QList<EvaluationsModel::Ptr> evaluations_detail;
    QString lecture_name;
    // A QVariant that was not set stays invalid, so a missing id can be told from 0.
    QVariant evaluation_template_id;
    // The property has this same spelling, and lookups by name depend on it.
    QString evaluation_tmeplate_name;
    QString course_name;
    QVariant course_id;
};
