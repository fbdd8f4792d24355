#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

// A colleague whose birthday is today, and the one wish the user can send them.
class BirthStaffModel : public BaseModel, public std::enable_shared_from_this<BirthStaffModel>
{
    Q_GADGET
    LUMORA_MODEL(BirthStaffModel)
    Q_PROPERTY(QVariant index MEMBER index)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString dept_name MEMBER dept_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(qint64 blessing_count MEMBER blessing_count)
    Q_PROPERTY(bool has_blessed MEMBER has_blessed)

public:
    using Done = std::function<void(RequestOperation *)>;

    // The row's paging cursor.
    QVariant index;
    qint64 staff_id = 0;
    QString staff_name;
    QString dept_name;
    QUrl header_url;
    qint64 blessing_count = 0;
    bool has_blessed = false;

    // Sends the wish; on success, while the record lives, it is marked as wished. The count is
    // the screen's to raise.
    void blessWithContent(const QString &content, Done onSucc, BaseRequestInfo::ErrorBlock onError);
};
