#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// A plain HTTP client of the development back end, as a user's app would reach it: the four
// base addresses, a login and the ticket header. Every call waits for its answer on the event
// loop, with a time-out.
class DevClient final
{
public:
    struct Answer
    {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
        QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };

    explicit DevClient(QHash<QString, QUrl> bases);
    DevClient(DevClient &&other) noexcept;
    DevClient &operator=(DevClient &&other) noexcept;
    ~DevClient();

    const QHash<QString, QUrl> &bases() const { return m_bases; }
    // Logs in; false when the service refused.
    bool login(const QString &tenant, const QString &user, const QString &password);
    // `pathAndQuery` is below the service's base address, e.g. "microblog/list/newest?page_count=20".
    Answer get(const QString &service, const QString &pathAndQuery) const;
    Answer post(const QString &service, const QString &path, const QByteArray &json) const;
    // A picture as the multipart field "file".
    Answer upload(const QString &service, const QString &path, const QString &fileName, const QByteArray &png) const;
    // Any address, without the ticket.
    Answer fetch(const QUrl &address, const QByteArray &range = {}) const;

private:
    QHash<QString, QUrl> m_bases;
    QByteArray m_ticket;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
