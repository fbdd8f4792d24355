#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One enterprise announcement of the list. `item_id` is the list's paging key; `bill_no`
// is the announcement's own number, the one its detail page and its read report take.
class AnnouncementModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AnnouncementModel)
    Q_PROPERTY(qint64 item_id MEMBER item_id)
    Q_PROPERTY(QString cate_name MEMBER cate_name)
    Q_PROPERTY(qint64 bill_no MEMBER bill_no)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 read_status MEMBER read_status)
    Q_PROPERTY(QDateTime send_time MEMBER send_time)

public:
    qint64 item_id = 0;
    QString cate_name;
    qint64 bill_no = 0;
    QString title;
    // 1 read; anything else reads as 0, unread.
    qint64 read_status = 0;
    QDateTime send_time;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // 1 stays 1; any other value, or none, is 0 (unread).
    static ValueTransformer readStatusTransformer();
};
