#pragma once

#include "mine/data/JournalModel.h"

#include <QList>
#include <QUrl>

// One magazine: an item of the magazine list, and also the answer of one page of its volumes
// (then `volumes` holds that page).
class MagazineModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MagazineModel)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QUrl cover MEMBER cover)
    Q_PROPERTY(QString last_update_vol MEMBER last_update_vol)
    Q_PROPERTY(qint64 last_update_vol_id MEMBER last_update_vol_id)
    Q_PROPERTY(QList<JournalModel::Ptr> volumes MEMBER volumes)
    Q_PROPERTY(qint64 total_count MEMBER total_count)
    Q_PROPERTY(bool is_top MEMBER is_top)

public:
    QString id;
    QString title;
    QUrl cover;
    // The newest volume's name and id; an id of 0 is none.
    QString last_update_vol;
    qint64 last_update_vol_id = 0;
    QList<JournalModel::Ptr> volumes;
    qint64 total_count = 0;
    // Pinned: the shelf turns to it first.
    bool is_top = false;

    // Whether a tap on the cover can open the newest volume.
    bool hasNewestVolume() const { return last_update_vol_id != 0 && !id.isEmpty() && !last_update_vol.isEmpty(); }

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
