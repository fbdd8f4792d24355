/*
 * Holds one like as read from JSON, with numeric fields starting at 0, so 0 can also mean that a
 * value was never set.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// One praise of an answer, with who gave it.
class MessageLikeModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MessageLikeModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 answer_id MEMBER answer_id)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(qint64 department_id MEMBER department_id)
    Q_PROPERTY(QString department_name MEMBER department_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)

public:
    // The paging key.
    qint64 id = 0;
    qint64 answer_id = 0;
    qint64 account_id = 0;
    qint64 staff_id = 0;
    QString staff_name;
    qint64 department_id = 0;
    QString department_name;
    QUrl header_url;
    // Default-constructed it is invalid, so check `isValid()` before formatting it.
    QDateTime create_time;

    // Keys the override does not handle must go on to `BaseModel`, or its conversions are lost.
    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
