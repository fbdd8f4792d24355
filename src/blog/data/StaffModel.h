#pragma once

#include "core/model/BaseModel.h"

// One member of staff in the address book. Every field may be absent; an absent id reads 0.
class StaffModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StaffModel)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(QString account_name MEMBER account_name)
    Q_PROPERTY(QString department_id MEMBER department_id)
    Q_PROPERTY(QString department_name MEMBER department_name)
    Q_PROPERTY(QString header_url MEMBER header_url)

public:
    // Paging key of the staff search and identity among the recent contacts.
    qint64 staff_id = 0;
    QString staff_name;
    // The user account that @-mentions and invitations name.
    qint64 account_id = 0;
    QString account_name;
    QString department_id;
    QString department_name;
    QString header_url;
};
