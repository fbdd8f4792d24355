#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One line of a class's sign-in record: a slot's window and whether the user signed in
// (1), anything else counting as absent.
class TrainingSignHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingSignHistoryModel)
    Q_PROPERTY(QDateTime begin_sign_time MEMBER begin_sign_time)
    Q_PROPERTY(QDateTime end_sign_time MEMBER end_sign_time)
    Q_PROPERTY(qint64 signing_status MEMBER signing_status)

public:
    QDateTime begin_sign_time;
    QDateTime end_sign_time;
    qint64 signing_status = 0;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
