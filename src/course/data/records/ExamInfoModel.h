/*
 * Carries an exam's title, limits, question counts and display switches as plain data, with no
 * logic of its own. Counts and the pass grade are QVariants, so a missing value stays distinct
 * from 0.
 */
#pragma once

#include "core/model/BaseModel.h"

// The basic information of a course's exam.
class ExamInfoModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExamInfoModel)
    Q_PROPERTY(QString time_limit MEMBER time_limit)
    Q_PROPERTY(QVariant exercise_count MEMBER exercise_count)
    Q_PROPERTY(QString exam_title MEMBER exam_title)
    Q_PROPERTY(QVariant single_choice_count MEMBER single_choice_count)
    Q_PROPERTY(QVariant multi_choice_count MEMBER multi_choice_count)
    Q_PROPERTY(QVariant judgement_count MEMBER judgement_count)
    Q_PROPERTY(QVariant short_answer_count MEMBER short_answer_count)
    Q_PROPERTY(bool status MEMBER status)
    Q_PROPERTY(QVariant completion_count MEMBER completion_count)
    Q_PROPERTY(bool is_showduetime MEMBER is_showduetime)
    Q_PROPERTY(bool is_showscore MEMBER is_showscore)
    Q_PROPERTY(QVariant pass_grade MEMBER pass_grade)

public:
    QString time_limit;
    // Check isValid() before converting: toInt() on an unset value also gives 0.
    QVariant exercise_count;
    QString exam_title;
    QVariant single_choice_count;
    QVariant multi_choice_count;
    QVariant judgement_count;
    QVariant short_answer_count;
    // A plain bool starts as false, so an absent value and a false one look the same.
    bool status = false;
    QVariant completion_count;
    bool is_showduetime = false;
    bool is_showscore = false;
    QVariant pass_grade;
};
