#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One exam task as the training service sends it. Dates are read as "yyyy-MM-dd HH:mm" in the
// device's time zone; a date that cannot be read stays empty (an invalid QDateTime).
class ExamModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExamModel)
    Q_PROPERTY(QVariant examId MEMBER examId)
    Q_PROPERTY(QString examName MEMBER examName)
    Q_PROPERTY(QDateTime beginTime MEMBER beginTime)
    Q_PROPERTY(QDateTime endTime MEMBER endTime)
    Q_PROPERTY(qint64 examStatus MEMBER examStatus)
    Q_PROPERTY(QString info MEMBER info)
    Q_PROPERTY(qint64 duration MEMBER duration)
    Q_PROPERTY(QVariant totalScore MEMBER totalScore)
    Q_PROPERTY(QVariant passScore MEMBER passScore)
    Q_PROPERTY(QVariant bestScore MEMBER bestScore)
    Q_PROPERTY(qint64 examCount MEMBER examCount)
    Q_PROPERTY(qint64 restCount MEMBER restCount)
    Q_PROPERTY(bool hasHistory MEMBER hasHistory)
    Q_PROPERTY(qint64 exerciseCount MEMBER exerciseCount)
    Q_PROPERTY(qint64 singleChoiceCount MEMBER singleChoiceCount)
    Q_PROPERTY(qint64 multiChoiceCount MEMBER multiChoiceCount)
    Q_PROPERTY(qint64 judgementCount MEMBER judgementCount)

public:
    QVariant examId;
    QString examName;
    QDateTime beginTime;
    QDateTime endTime;
    // 1 passed, 0 not.
    qint64 examStatus = 0;
    QString info;
    // Seconds for one attempt; 0 or less: no limit.
    qint64 duration = 0;
    QVariant totalScore;
    QVariant passScore;
    QVariant bestScore;
    // Attempts allowed; 0 or less: unlimited.
    qint64 examCount = 0;
    qint64 restCount = 0;
    bool hasHistory = false;
    qint64 exerciseCount = 0;
    qint64 singleChoiceCount = 0;
    qint64 multiChoiceCount = 0;
    qint64 judgementCount = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    static inline const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm");
    // Text to date and back in "yyyy-MM-dd HH:mm", local time; unreadable text gives nothing.
    static ValueTransformer dateFormatter();
};
