#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

// A sample user of the development back end.
struct DevUser
{
    qint64 userId = 0;
    QString tenantCode;
    qint64 tenantId = 0;
    QString userName;
    QString password;
    // The account is "logged in elsewhere": a login without skip_duplicate_entries is
    // refused with error code 10000.
    bool loggedInElsewhere = false;
    QJsonObject profile;
};

// What the development back end knows and keeps for the life of the process: sample users,
// issued tickets, and everything clients post.
class DevState final
{
public:
    DevState();

    QList<DevUser> users;
    QHash<QString, qint64> tickets;
    // The answer of the version service; see VersionEndpoints.
    QJsonObject newestVersion;

    // Users are equal ignoring case, within one tenant.
    DevUser *findUser(const QString &tenantCode, const QString &userName);
    DevUser *userById(qint64 userId);
    QString issueTicket(qint64 userId);
    void revokeTicket(const QString &ticket);
    qint64 userForTicket(const QString &ticket) const;
};
