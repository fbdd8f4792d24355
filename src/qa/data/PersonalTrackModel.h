#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One footprint of a user in the Q&A community.
class PersonalTrackModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PersonalTrackModel)
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(qint64 question_id MEMBER question_id)
    Q_PROPERTY(QString question_content MEMBER question_content)
    Q_PROPERTY(qint64 answer_id MEMBER answer_id)
    Q_PROPERTY(QString answer_content MEMBER answer_content)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)

public:
    // What the user did; any other value the service sends reads as Unknown.
    enum Kind : quint64 { Unknown = 0, Answered = 1, Agreed = 2, Followed = 6 };

    quint64 type = Unknown;
    // The paging key, as the service wrote it.
    QString id;
    qint64 account_id = 0;
    qint64 staff_id = 0;
    QString staff_name;
    qint64 question_id = 0;
    QString question_content;
    qint64 answer_id = 0;
    QString answer_content;
    QDateTime create_time;

    static ValueTransformer typeJSONTransformer();
    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
