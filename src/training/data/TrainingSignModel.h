#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One attendance slot of a class: a time window in which a participant signs in once.
// `signStatus`: 0 not signed in, 1 signed in, 2 absent.
class TrainingSignModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingSignModel)
    Q_PROPERTY(qint64 signId MEMBER signId)
    Q_PROPERTY(QDateTime beginSignTime MEMBER beginSignTime)
    Q_PROPERTY(QDateTime endSignTime MEMBER endSignTime)
    Q_PROPERTY(qint64 signStatus MEMBER signStatus)

public:
    qint64 signId = 0;
    QDateTime beginSignTime;
    QDateTime endSignTime;
    qint64 signStatus = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
