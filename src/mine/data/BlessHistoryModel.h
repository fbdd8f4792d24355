#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One birthday of the user and how many wishes came on it.
class BlessHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlessHistoryModel)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString lunar_date MEMBER lunar_date)
    Q_PROPERTY(QString lunarDate MEMBER lunarDate)
    Q_PROPERTY(qint64 count MEMBER count)

public:
    // Read from "yyyy-MM-dd" in the device's time zone.
    QDateTime date;
    QString lunar_date;
    // The service names the lunar date so in the birthday index; either key is read.
    QString lunarDate;
    qint64 count = 0;

    QString lunarDateText() const { return lunar_date.isEmpty() ? lunarDate : lunar_date; }

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
