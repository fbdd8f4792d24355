#pragma once

#include "core/model/BaseModel.h"

// One row of an exam's ranking.
class MyExamRankModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyExamRankModel)
    Q_PROPERTY(QVariant staffId MEMBER staffId)
    Q_PROPERTY(QVariant score MEMBER score)
    Q_PROPERTY(qint64 rank MEMBER rank)
    Q_PROPERTY(QString header MEMBER header)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString spentTime MEMBER spentTime)

public:
    QVariant staffId;
    QVariant score;
    // 1 for the first place.
    qint64 rank = 0;
    QString header;
    QString name;
    // Shown as sent.
    QString spentTime;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
