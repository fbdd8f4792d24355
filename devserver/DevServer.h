#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class DevState;
class QFile;

// One request as an endpoint sees it.
struct DevRequest
{
    struct Part
    {
        QString name;
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    QByteArray method;
    QString service;
    // The path below the service's context, e.g. "certification/center/login".
    QString path;
    QUrlQuery query;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QJsonObject json;
    QList<Part> parts;
    // The user id of the session the ticket belongs to; 0 without a valid ticket.
    qint64 userId = 0;
    QString ticket;

    QByteArray header(const QByteArray &name) const;
    QString param(const QString &key) const;
    const Part *part(const QString &name) const;
};

// What an endpoint answers.
struct DevResponse
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Answer this many milliseconds later.
    int delayMs = 0;
    // Close the connection without answering.
    bool dropConnection = false;

    static DevResponse json(const QJsonValue &value, int status = 200);
    static DevResponse text(const QByteArray &text, int status = 200, const QByteArray &contentType = "text/plain");
    // The services' error answer: {"message": …, "errorCode": …}.
    static DevResponse error(int status, const QString &message, int errorCode = 0);
};

// The development back end: the four services on loopback with sample data. Endpoints are
// registered per service and path; those that need a session check the "ticket" header and
// answer 403 without a valid one.
class DevServer final : public QAbstractHttpServer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DevServer)

public:
    using Handler = std::function<DevResponse(const DevRequest &)>;

    // The four services and their context paths.
    static const QStringList &services();

    enum class Samples { Installed, Later };
    // With the sample data and every endpoint installed, or none until installSamples().
    explicit DevServer(QObject *parent = nullptr, Samples samples = Samples::Installed);
    // Makes the sample data and installs every endpoint: a program listens first, so that
    // taken ports end it before the seconds the samples take.
    void installSamples();
    ~DevServer() override;

    void route(const QString &service, const QByteArray &method, const QString &path, Handler handler,
               bool needsTicket = true);
    // Answers a request itself on the socket (streamed files): the status it answered with,
    // or 0 when it leaves the request to the routes. Asked before the routes, after the
    // request is noted in received().
    using StreamHandler = std::function<int(const QHttpServerRequest &, QTcpSocket *)>;
    void addStreamHandler(StreamHandler handler) { m_streamHandlers.append(std::move(handler)); }

    // Listens on the fixed development ports 18081–18084; false when one is taken.
    bool listenOnDevPorts();
    // Listens on four free loopback ports (tests).
    bool listenOnFreePorts();
    // Listens on one loopback port per service, in the order of services(); 0 picks a free
    // one. False when a port is taken.
    bool listenOn(const QList<quint16> &ports);
    // http://127.0.0.1:<port>/<service>/ on the port the service listens on; before it
    // listens, on its development port (developmentUrl()).
    QUrl baseUrl(const QString &service) const;
    // http://127.0.0.1:<development port>/<service>/: the address sample data may name at
    // any time. Answers name the port the service really listens on instead (see respond()).
    static QUrl developmentUrl(const QString &service);

    // Appends "<status> <METHOD> /<service>/<path>[?<query>]" to the file for each request
    // answered from now on, flushed at once; an empty path stops. False when the file
    // cannot be opened.
    bool setRequestLog(const QString &path);

    DevState &state();

    // A server whose idle time-out strikes just as a client sends again: a connection kept open
    // for longer than `idleMs` since its last answer is closed without a word when the next
    // request arrives on it. 0 (the default): never.
    void setDropsIdleConnectionsAfter(qint64 idleMs) { m_dropIdleAfterMs = idleMs; }

    // Requests received, oldest first.
    struct Received
    {
        QByteArray method;
        QString service;
        QString path;
        QString query;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    const QList<Received> &received() const { return m_received; }
    int receivedCount(const QString &service, const QString &path) const;
    const Received *lastReceived(const QString &service, const QString &path) const;
    void clearReceived() { m_received.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route
    {
        Handler handler;
        bool needsTicket = true;
    };
    void respond(const QHttpServerRequest &request, QTcpSocket *socket, const DevResponse &response);
    // Development addresses in a text answer become the addresses the services listen on.
    QByteArray withServedAddresses(const QByteArray &contentType, QByteArray body) const;
    void logAnswer(int status, const QByteArray &method, const QUrl &url);

    QHash<QString, Route> m_routes;
    QList<StreamHandler> m_streamHandlers;
    QHash<QString, quint16> m_ports;
    QList<Received> m_received;
    std::unique_ptr<DevState> m_state;
    std::unique_ptr<QFile> m_requestLog;
    qint64 m_dropIdleAfterMs = 0;
};
