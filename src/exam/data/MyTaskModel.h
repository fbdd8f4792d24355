#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QHash>
#include <QVariantList>
#include <QVariantMap>

// One row of the user's learning arrangement: a learning task (type 1: a course with its
// coursewares and its pass-way challenge), an exam (2) or a training class (3). The
// arrangement's answers map into it; the class lists fill it in code. `action_type` tells
// what the row's button does: 1 challenge or take the exam, 2 grab coins, 3 details,
// 4 ranking, 5 members.
class MyTaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyTaskModel)
    Q_PROPERTY(QString item_id MEMBER item_id)
    Q_PROPERTY(QString item_name MEMBER item_name)
    Q_PROPERTY(QString item_type_name MEMBER item_type_name)
    Q_PROPERTY(QString item_img MEMBER item_img)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QVariantMap pass_info MEMBER pass_info)
    Q_PROPERTY(QVariantList advance_info MEMBER advance_info)
    Q_PROPERTY(QDateTime start_time MEMBER start_time)
    Q_PROPERTY(QDateTime end_time MEMBER end_time)
    Q_PROPERTY(qint64 action_type MEMBER action_type)
    Q_PROPERTY(QString guid MEMBER guid)
    Q_PROPERTY(double total_count MEMBER total_count)
    Q_PROPERTY(double current_count MEMBER current_count)
    Q_PROPERTY(qint64 read_state MEMBER read_state)
    Q_PROPERTY(qint64 pass_state MEMBER pass_state)

public:
    enum TaskType : qint64 { LearningTask = 1, ExamTask = 2, TrainingTask = 3 };
    // Where the learning stands: not started, under way, coursewares done (challenge stage).
    enum ReadState : qint64 { ReadNotStarted = 0, ReadUnderWay = 1, ReadFinished = 2 };
    // The challenge: under way, passed, failed; other values mean nothing here.
    enum PassState : qint64 { PassUnderWay = 1, Passed = 2, PassFailed = 4 };

    QString item_id;
    QString item_name;
    QString item_type_name;
    QString item_img;
    qint64 type = LearningTask;
    // The current pass stage: "info_type" (see getTaskMapping) and "info_status".
    QVariantMap pass_info;
    // Kept as received.
    QVariantList advance_info;
    QDateTime start_time;
    QDateTime end_time;
    qint64 action_type = 0;
    QString guid;
    double total_count = 0;
    double current_count = 0;
    qint64 read_state = ReadNotStarted;
    qint64 pass_state = 0;

    // The stage the row names: the pass stage once the coursewares are done (none when the
    // stage is missing or unknown), the chapter learning before.
    QString taskName() const;
    // Pass stage type → its name.
    static const QHash<qint64, QString> &getTaskMapping();
    // Done so far out of the total, 0 to 1; 0 when there is no total.
    double progress() const;
    // The item id as an exam id; 0 when it is no number.
    qint64 examId() const;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
