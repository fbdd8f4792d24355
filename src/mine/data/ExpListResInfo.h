#pragma once

#include "mine/data/ExpListModel.h"

// The user's experience waiting in the welfare pool, with the total not yet collected.
class ExpListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExpListResInfo)
    Q_PROPERTY(QList<ExpListModel::Ptr> datas MEMBER datas)
    Q_PROPERTY(qint64 my_untake_exp MEMBER my_untake_exp)

public:
    QList<ExpListModel::Ptr> datas;
    qint64 my_untake_exp = 0;
};
