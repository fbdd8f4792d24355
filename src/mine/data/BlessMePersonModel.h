#pragma once

#include "core/model/BaseModel.h"

#include <QUrl>

// A colleague who sent the user a birthday wish; the Q&A people rows show the same person.
class BlessMePersonModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlessMePersonModel)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString dept_name MEMBER dept_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)

public:
    // Also the paging key of the wishes list.
    QString id;
    QString staff_id;
    QString staff_name;
    QString dept_name;
    QUrl header_url;
};
