#pragma once

#include "course/data/records/NewTaskModel.h"

// The memory curve: reviews at set times; a missed review point fails it.
class MemoryTaskModel : public NewTaskModel
{
    Q_GADGET
    LUMORA_MODEL(MemoryTaskModel)
    Q_PROPERTY(qint64 last_point MEMBER last_point)
    Q_PROPERTY(qint64 to_begin MEMBER to_begin)
    Q_PROPERTY(qint64 to_expire MEMBER to_expire)
    Q_PROPERTY(qint64 chapter_count MEMBER chapter_count)
    Q_PROPERTY(qint64 chapter_read_count MEMBER chapter_read_count)

public:
    qint64 last_point = 0;
    // Seconds until the next review point opens, and until the current one closes.
    qint64 to_begin = 0;
    qint64 to_expire = 0;
    qint64 chapter_count = 0;
    qint64 chapter_read_count = 0;

    MemoryTaskModel();
    bool isExpired() const { return pass_state == Failed; }
};
