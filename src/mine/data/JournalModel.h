#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// One volume of a magazine.
class JournalModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(JournalModel)
    Q_PROPERTY(qint64 volume_id MEMBER volume_id)
    Q_PROPERTY(QString volume MEMBER volume)
    Q_PROPERTY(QUrl cover MEMBER cover)

public:
    qint64 volume_id = 0;
    // The volume's name.
    QString volume;
    QUrl cover;

    // Two volumes are the same when their ids are.
    bool isEqual(const JournalModel &other) const { return volume_id == other.volume_id; }
};
