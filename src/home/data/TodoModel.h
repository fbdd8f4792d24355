#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A to-do: a system message of the server's to-do list, or a reminder the device keeps
// (the weekly learning-tracking to-do). `response_action` says what opening it does to it
// (1 to 3: the server marks it read; 4 to 8: the device finishes it) and, for the kept
// ones, when it is due; `transaction_type` says which page it opens.
//
// The device's own fields (fire date, repeat, finish date, listed flag) never travel on the
// wire; they are kept in the user's to-do archive.
class TodoModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TodoModel)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 response_action MEMBER response_action)
    Q_PROPERTY(QDateTime release_time MEMBER release_time)
    Q_PROPERTY(QVariantMap response_params MEMBER response_params)
    Q_PROPERTY(QDateTime fireDate MEMBER fireDate)
    Q_PROPERTY(quint64 repeatInterval MEMBER repeatInterval)
    Q_PROPERTY(QDateTime finishDate MEMBER finishDate)
    Q_PROPERTY(bool isInlist MEMBER isInlist)
    Q_PROPERTY(QString transaction_id MEMBER transaction_id)
    Q_PROPERTY(qint64 transaction_type MEMBER transaction_type)

public:
    // Response actions given on the device: the learning-report to-do, the weekly
    // learning-tracking to-do and a to-do due on Saturday evenings.
    enum ResponseAction : qint64 { ReportAction = 5, WeeklyAction = 6, SaturdayAction = 7 };
    static inline const QString kReleaseTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

    QString title;
    QString content;
    qint64 response_action = 0;
    QDateTime release_time;
    // "id": the server's id of the to-do, the one its read mark takes.
    QVariantMap response_params;
    QDateTime fireDate;
    // A calendar unit as the reminder scheduler of the phone numbers them (16 a day, 512 a
    // weekday, 8192 a week); 0 never repeats.
    quint64 repeatInterval = 0;
    QDateTime finishDate;
    bool isInlist = false;
    QString transaction_id;
    qint64 transaction_type = 0;

    // The same to-do: equal content and equal time of day of the fire date (a to-do without
    // one only equals another without one). The texts are compared, never hashes of them, so
    // two different to-dos are never taken for one.
    bool isEqual(const TodoModel *other) const;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // A date as milliseconds of the device's wall clock, for comparing and subtracting dates
    // of the lists without converting each one to universal time (a system call per date).
    static qint64 wallClockMs(const QDateTime &date);

    // The wire's texts and integers to the values above and back; anything unknown reads 0.
    static qint64 responseActionFromText(const QString &text);
    static QString textFromResponseAction(qint64 action);
    static qint64 transactionTypeFromWire(qint64 wire);
    static qint64 wireFromTransactionType(qint64 type);
};
