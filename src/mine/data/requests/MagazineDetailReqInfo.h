/*
 * Describes a GET request for a magazine's volumes, paged by number rather than by a last_item_id
 * cursor.
 */
#pragma once

#include "mine/data/requests/TrainingGetRequest.h"

// One page of a magazine's volumes, the magazine's record around them.
class MagazineDetailReqInfo final : public TrainingGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(MagazineDetailReqInfo)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 page_count MEMBER page_count)
    Q_PROPERTY(QString magazine_id MEMBER magazine_id)

public:
    // Counting starts at 1; a caller raises it by one for each further page.
    qint64 page = 1;
    qint64 page_count = 20;
    QString magazine_id;

    QString requestPath() const override { return QStringLiteral("magazine/vol/list"); }
    const ModelClass *responseInfoClass() const override;
};
