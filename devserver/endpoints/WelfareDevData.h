#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class DevServer;

// What the account service knows of advertisements, everyday tasks, rewards and birthdays.
// Made fresh each time the endpoints are installed; tests change it directly.
class WelfareDevData
{
public:
    static constexpr qint64 kLi = 10001;

    // The account and training services' base addresses, ending in "/".
    WelfareDevData(const QString &accountBase, const QString &trainingBase);

    // "advertisement/get" by type: 1 the start-up list, 3 the home banner.
    QHash<int, QJsonArray> ads;
    // Milliseconds each type's answer waits (the start-up request gives up after 1.5 s).
    QHash<int, int> adDelayMs;
    // "wel/listUntakeWel" leaves "datas" out.
    bool untakenWithoutDatas = false;
    // The welfare index every user sees.
    QJsonObject welfareIndex;

    // Each user's tasks for today, untaken rewards, reward history (newest first) and the
    // colleagues wished today; the samples on first use.
    QList<QJsonObject> &tasksOf(qint64 userId);
    QList<QJsonObject> &untakenOf(qint64 userId);
    QList<QJsonObject> &rewardHistoryOf(qint64 userId);
    QSet<qint64> &wishedBy(qint64 userId);
    // The colleagues of the user's tenant whose birthday is today, the user left out.
    QList<QJsonObject> birthdaysFor(qint64 userId);
    // Staff id → how many wishes the colleague has had today; the samples on first use.
    qint64 &wishCountOf(qint64 staffId);
    // The user's last birthdays with the wishes received on them, and who sent them by date.
    QJsonArray blessHistoryOf(qint64 userId) const;
    // How many colleagues wished the user on their last birthdays, newest first.
    static QList<int> wishesReceived(qint64 userId);
    QList<QJsonObject> sendersOn(qint64 userId, const QString &date) const;
    QJsonObject birthdayIndexFor(qint64 userId, qint64 pageCount);

    QString pictureAddress(const QString &name) const;

    static std::shared_ptr<WelfareDevData> of(const DevServer &server);
    // Fresh sample data for the server (tests start each case from it); made once when absent.
    static std::shared_ptr<WelfareDevData> renew(DevServer &server);
    static std::shared_ptr<WelfareDevData> ensure(DevServer &server);

private:
    QString m_accountBase;
    QHash<qint64, qint64> m_wishCounts;
    QHash<qint64, QList<QJsonObject>> m_tasks;
    QHash<qint64, QList<QJsonObject>> m_untaken;
    QHash<qint64, QList<QJsonObject>> m_history;
    QHash<qint64, QSet<qint64>> m_wished;
};
