#pragma once

#include "core/model/BaseModel.h"

// One level of the level table: where it begins, where it ends (0 when the table shows no
// end) and what reaching the next one takes.
class LevelInstructionModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LevelInstructionModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString level_name MEMBER level_name)
    Q_PROPERTY(qint64 upgrade_need_exp MEMBER upgrade_need_exp)
    Q_PROPERTY(qint64 start_exp MEMBER start_exp)
    Q_PROPERTY(qint64 end_exp MEMBER end_exp)

public:
    qint64 item_id = 0;
    QString level_name;
    qint64 upgrade_need_exp = 0;
    qint64 start_exp = 0;
    qint64 end_exp = 0;
};
