#pragma once

#include "core/model/BaseModel.h"

// The answer to a read report: the pass way's new pass state and the course's new read
// state. The countdowns are carried but not read by the client.
class ChapterReadModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ChapterReadModel)
    Q_PROPERTY(QVariant to_begin MEMBER to_begin)
    Q_PROPERTY(QVariant to_expire MEMBER to_expire)
    Q_PROPERTY(quint64 pass_state MEMBER pass_state)
    Q_PROPERTY(qint64 read_state MEMBER read_state)

public:
    QVariant to_begin;
    QVariant to_expire;
    quint64 pass_state = 0;
    qint64 read_state = 0;
};
