#pragma once

#include "mine/data/MyExpModel.h"

#include <QJsonValue>

// A page of the user's experience list with the user's experience total. The service
// answers either an object of both or, in its older shape, the bare list of entries, which
// carries no total.
class MyExpListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyExpListResInfo)
    Q_PROPERTY(QList<MyExpModel::Ptr> records MEMBER records)
    Q_PROPERTY(qint64 total_exp MEMBER total_exp)

public:
    QList<MyExpModel::Ptr> records;
    qint64 total_exp = 0;
    // Whether the answer gave a total; the bare list does not.
    bool hasTotal = false;

    // The page read from either shape of the answer.
    static Ptr fromAnswer(const QJsonValue &answer);
};
