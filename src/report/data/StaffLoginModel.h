#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// One employee of a department as the report tree lists them, with the latest login when the
// server knows one.
class StaffLoginModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StaffLoginModel)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString post_id MEMBER post_id)
    Q_PROPERTY(QString post_name MEMBER post_name)
    Q_PROPERTY(qint64 position_id MEMBER position_id)
    Q_PROPERTY(QString position_name MEMBER position_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QDateTime latest_login_time MEMBER latest_login_time)

public:
    qint64 staff_id = 0;
    QString staff_name;
    QString post_id;
    QString post_name;
    qint64 position_id = 0;
    QString position_name;
    QUrl header_url;
    // Invalid for an employee who never logged in.
    QDateTime latest_login_time;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
