/*
 * Builds the sample magazine shelf and answers lookups in it. The constructor derives the list
 * rows, volumes and page lists from one small table, then bends a few of them into edge cases. The
 * lookups hand out pointers or references into the store, so a caller works on the stored data
 * itself; an unknown magazine or volume gives nullptr.
 */
#include "endpoints/MagazineDevData.h"

#include "endpoints/ServerStores.h"

namespace {

QJsonObject magazineRow(const QString &id, const QString &title, bool pinned)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("cover"), MagazineDevData::coverPath(id)},
                       {QStringLiteral("is_top"), pinned}};
}

} // namespace

MagazineDevData::MagazineDevData()
{
    struct Sample
    {
        QString id;
        QString title;
        bool pinned;
        QList<qint64> volumeIds;
    };
    // Ids 225 down to 201, newest first: 25 volumes, more than the 20 the volume list sends by
    // default, so a second page exists.
    QList<qint64> monthly;
    for (qint64 id = 225; id >= 201; --id)
        monthly.append(id);
    const QList<Sample> samples{
        {QStringLiteral("m1"), QStringLiteral("企业内刊"), false, {104, 103, 102, 101}},
        {QStringLiteral("m2"), QStringLiteral("学习月刊"), true, monthly},
        {QStringLiteral("m3"), QStringLiteral("技术周报"), true, {302, 301}},
        {QStringLiteral("m4"), QStringLiteral("新刊预告"), false, {}},
        {QStringLiteral("m5"), QStringLiteral("读者来信"), false, {501}},
    };
    for (const Sample &sample : samples) {
        Magazine magazine{magazineRow(sample.id, sample.title, sample.pinned), {}};
        for (qint64 id : sample.volumeIds) {
            // The issue number is the id's last two digits: 104 becomes issue 4 and 225 issue 25.
            const QString name = QStringLiteral("%1 第%2期").arg(sample.title).arg(id % 100);
            magazine.volumes.append(QJsonObject{{QStringLiteral("volume_id"), id},
                                                {QStringLiteral("volume"), name},
                                                {QStringLiteral("cover"), coverPath(QString::number(id))}});
            const int pageCount = id == 104 ? kLongestVolume : id == 103 ? 1 : 6;
            QJsonArray imgs;
            for (int page = 1; page <= pageCount; ++page)
                imgs.append(pagePath(page));
            // Goes in as the third entry, so volume 102 ends up with seven entries, six of them
            // real pages.
            if (id == 102)
                imgs.insert(2, QStringLiteral("不是 地址"));
            pages.insert(id, imgs);
        }
        // value(0) yields an empty object when there are no volumes, where at(0) would assert;
        // "m4" so gets the id 0 and an empty name.
        const QJsonObject newest = magazine.volumes.value(0);
        magazine.row.insert(QStringLiteral("last_update_vol_id"), newest.value(QStringLiteral("volume_id")).toInteger());
        magazine.row.insert(QStringLiteral("last_update_vol"), newest.value(QStringLiteral("volume")).toString());
        // Must follow the general assignment above, which would otherwise put the name of volume
        // 501 back.
        if (sample.id == QLatin1String("m5"))
            magazine.row.insert(QStringLiteral("last_update_vol"), QString());
        magazine.row.insert(QStringLiteral("total_count"), qint64(magazine.volumes.size()));
        magazines.append(magazine);
    }
}

// The pointer leads into the list and holds until magazines are added or removed.
MagazineDevData::Magazine *MagazineDevData::magazine(const QString &id)
{
    for (Magazine &magazine : magazines) {
        if (magazine.row.value(QStringLiteral("id")).toString() == id)
            return &magazine;
    }
    return nullptr;
}

// Looks up without inserting, so asking for an unknown volume does not create it. A known volume
// with no pages gives an empty array, not nullptr.
const QJsonArray *MagazineDevData::pagesOf(qint64 volumeId) const
{
    const auto found = pages.constFind(volumeId);
    return found == pages.constEnd() ? nullptr : &found.value();
}

// Creates an empty set for a user seen for the first time. Use the reference before asking for
// another user's, since a growing QHash may move its values.
QSet<qint64> &MagazineDevData::favoursOf(qint64 userId)
{
    return m_favours[userId];
}

// Named by page number alone, so the volumes share one set of page pictures.
QString MagazineDevData::pagePath(int page)
{
    return QStringLiteral("magazine/pictures/page-%1.png").arg(page);
}

// Takes a magazine's id or a volume's id as text; "m1" and "104" cannot clash in the sample data.
QString MagazineDevData::coverPath(const QString &name)
{
    return QStringLiteral("magazine/covers/%1.png").arg(name);
}

std::shared_ptr<MagazineDevData> MagazineDevData::of(const DevServer &server)
{
    return ServerStores<MagazineDevData>::of(server);
}
