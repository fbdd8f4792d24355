#pragma once

#include "core/model/BaseModel.h"

// One announcement found by a keyword search. `rowNum`, the result's place in the result
// set, is the search's paging key; `announcementId` opens the detail page.
class AnnouncementSearchModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AnnouncementSearchModel)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString announcementTypeName MEMBER announcementTypeName)
    Q_PROPERTY(qint64 rowNum MEMBER rowNum)
    Q_PROPERTY(qint64 announcementId MEMBER announcementId)
    Q_PROPERTY(qint64 readStatus MEMBER readStatus)
    Q_PROPERTY(QString publishTime MEMBER publishTime)

public:
    QString title;
    QString announcementTypeName;
    qint64 rowNum = 0;
    qint64 announcementId = 0;
    // 1 read; anything else reads as 0, unread.
    qint64 readStatus = 0;
    // Kept and shown as sent.
    QString publishTime;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
