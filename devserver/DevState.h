#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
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
    // What the password retrieval asks: card number, business password, mobile number and
    // identity document number.
    QString dealerNo;
    QString businessPwd;
    QString phone;
    QString identity;
    // The last day the user signed in.
    QDate signedInOn;
    // When the user last logged in to this server; invalid before the first login.
    QDateTime loggedInAt;
};

// A picture a client uploaded.
struct DevAttachment
{
    QString fileName;
    QByteArray contentType;
    QByteArray data;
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
    // Online-time days each user uploaded, in arrival order.
    QHash<qint64, QJsonArray> onlineTime;
    // Tenant code → the tenant's captions of the profile fields ("post", "position").
    QHash<QString, QJsonObject> captions;
    // file_store_id → the uploaded picture.
    QHash<qint64, DevAttachment> attachments;
    qint64 nextAttachmentId = 1;

    // Users are equal ignoring case, within one tenant.
    DevUser *findUser(const QString &tenantCode, const QString &userName);
    DevUser *userById(qint64 userId);
    QString issueTicket(qint64 userId);
    void revokeTicket(const QString &ticket);
    qint64 userForTicket(const QString &ticket) const;
};
