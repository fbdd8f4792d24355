#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class DevServer;

// The training service's magazines: five on the shelf ("m2" and "m3" pinned, "m4" without a
// newest volume, "m5" with an empty newest name), "m2" with 25 volumes; each volume's pages
// (volume 104 has 100, 103 one, 102 an entry that is no address) and each user's favours.
// Made fresh each time the endpoints are installed; tests change it directly.
class MagazineDevData
{
public:
    struct Magazine
    {
        // The list entry as "magazine/list" sends it.
        QJsonObject row;
        // Newest first.
        QList<QJsonObject> volumes;
    };

    static constexpr int kLongestVolume = 100;

    MagazineDevData();

    QList<Magazine> magazines;
    // Volume id → the "imgs" list as sent.
    QHash<qint64, QJsonArray> pages;

    Magazine *magazine(const QString &id);
    const QJsonArray *pagesOf(qint64 volumeId) const;
    QSet<qint64> &favoursOf(qint64 userId);

    // Paths below the training service; the data keeps its pictures so, and the endpoints
    // answer them as whole addresses of the server they run on.
    static QString pagePath(int page);
    static QString coverPath(const QString &name);

    static std::shared_ptr<MagazineDevData> of(const DevServer &server);

private:
    QHash<qint64, QSet<qint64>> m_favours;
};
