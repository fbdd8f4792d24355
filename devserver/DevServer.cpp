/*
 * Answers HTTP requests for several services from one process: each service has its own loopback
 * port, but all share one route table, one DevState and one list of received requests. A request
 * is parsed into a DevRequest, noted, offered to the stream handlers and then matched against the
 * routes by service, method and path. The service is read from the first path segment, not from
 * the port. What a handler returns goes through respond, which adapts addresses in text bodies,
 * writes now or after a delay, and logs. Ports must be bound before baseUrl can name the real
 * ones.
 */
#include "DevServer.h"

#include "DevState.h"
#include "endpoints/Endpoints.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// When a connection last answered a request (ms since the epoch).
const char *const kAnsweredAtProperty = "lumoraAnsweredAt";

// Registration and lookup both build their key here, so they meet whatever the case of the method:
// "get" and "GET" both give "account GET a/b". Service and path must match exactly.
QString routeKey(const QString &service, const QByteArray &method, const QString &path)
{
    return service + QLatin1Char(' ') + QString::fromLatin1(method.toUpper()) + QLatin1Char(' ') + path;
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    default: return "UNKNOWN";
    }
}

// Splits a multipart/form-data body into its parts.
QList<DevRequest::Part> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<DevRequest::Part> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // The value runs to the next semicolon and may be quoted. Quotes are cut off because the
    // delimiter lines in the body carry the bare boundary.
    QByteArray boundary = contentType.mid(at + 9).split(';').first().trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the closing one, so no part follows.
        if (body.mid(pos, 2) == "--")
            break;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        // The line break before a delimiter belongs to the delimiter; searching for both together
        // keeps it out of the part's data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        // A part without a blank line of its own or without a delimiter after it ends the parsing;
        // parts already read are kept.
        if (headerEnd < 0 || next < 0 || headerEnd > next)
            break;
        DevRequest::Part part;
        // The slice begins with the line break after the delimiter, so its first line is empty and
        // is skipped for want of a colon. Splitting at the line feed leaves a carriage return that
        // trimmed() removes.
        for (const QByteArray &line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = trimmed.left(colon).trimmed().toLower();
            const QByteArray value = trimmed.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = value;
            } else if (name == "content-disposition") {
                for (const QByteArray &item : value.split(';')) {
                    const QByteArray field = item.trimmed();
                    // Cuts the first and last character without looking at them, so it relies on
                    // the value being quoted.
                    auto unquote = [](QByteArray v) { return QString::fromUtf8(v.mid(1, v.size() - 2)); };
                    if (field.startsWith("name="))
                        part.name = unquote(field.mid(5));
                    else if (field.startsWith("filename="))
                        part.fileName = unquote(field.mid(9));
                }
            }
        }
        // The 4 is the length of the blank line's two line breaks. With headerEnd 50 and next 60
        // the data is the 6 bytes from 54; an empty part gives length 0.
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        // Skips the line break only, so that pos stands on the delimiter itself, as the top of the
        // loop expects.
        pos = next + 2;
    }
    return parts;
}

} // namespace

// The first of several headers with the same name wins. A missing header and an empty one look the
// same to the caller.
QByteArray DevRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Looks in the query, then the JSON body, then the form fields, and the first match wins. A key
// present in the query without a value still wins and gives an empty string.
QString DevRequest::param(const QString &key) const
{
    if (query.hasQueryItem(key))
        return query.queryItemValue(key, QUrl::FullyDecoded);
    const QJsonValue value = json.value(key);
    if (value.isString())
        return value.toString();
    // Going through an integer keeps large whole numbers in plain digits: as a double, 1234567
    // would be printed as 1.23457e+06.
    if (value.isDouble())
        return QString::number(value.toInteger());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    for (const Part &part : parts) {
        // Parts with a file name are passed over here, so uploaded content is not returned as
        // text; part() finds those.
        if (part.name == key && part.fileName.isEmpty())
            return QString::fromUtf8(part.data);
    }
    return {};
}

// The pointer leads into this request's own list, so it must not outlive the request. Null when no
// part has the name.
const DevRequest::Part *DevRequest::part(const QString &name) const
{
    for (const Part &candidate : parts) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

// QJsonDocument holds only an object or an array, so a bare value is wrapped in an array and the
// brackets are cut off again: true becomes [true], then true.
DevResponse DevResponse::json(const QJsonValue &value, int status)
{
    DevResponse response;
    response.status = status;
    if (value.isObject())
        response.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        response.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else
        response.body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return response;
}

DevResponse DevResponse::text(const QByteArray &text, int status, const QByteArray &contentType)
{
    DevResponse response;
    response.status = status;
    response.contentType = contentType;
    response.body = text;
    return response;
}

DevResponse DevResponse::error(int status, const QString &message, int errorCode)
{
    return json(QJsonObject{{QStringLiteral("message"), message}, {QStringLiteral("errorCode"), errorCode}}, status);
}

// The order matters: a service's index gives its development port (training, index 1, has 18082)
// and its place in the list passed to listenOn.
const QStringList &DevServer::services()
{
    static const QStringList names{QStringLiteral("account"), QStringLiteral("training"), QStringLiteral("circle"),
                                   QStringLiteral("version")};
    return names;
}

// With Samples::Later the route table starts empty, so until installSamples() runs requests get a
// 404. The state exists before the endpoints are installed.
DevServer::DevServer(QObject *parent, Samples samples)
    : QAbstractHttpServer(parent)
    , m_state(std::make_unique<DevState>())
{
    if (samples == Samples::Installed)
        installSamples();
}

void DevServer::installSamples()
{
    Endpoints::installAll(*this);
}

// Defined here because the header only forward-declares DevState and QFile, and their unique_ptr
// members need the complete types to delete them.
DevServer::~DevServer() = default;

DevState &DevServer::state()
{
    return *m_state;
}

// Registering the same service, method and path again replaces the earlier handler.
void DevServer::route(const QString &service, const QByteArray &method, const QString &path, Handler handler,
                      bool needsTicket)
{
    m_routes.insert(routeKey(service, method, path), Route{std::move(handler), needsTicket});
}

namespace {

constexpr quint16 kFirstDevelopmentPort = 18081;

} // namespace

bool DevServer::listenOnDevPorts()
{
    QList<quint16> ports;
    for (qsizetype i = 0; i < services().size(); ++i)
        ports.append(quint16(kFirstDevelopmentPort + i));
    return listenOn(ports);
}

bool DevServer::listenOnFreePorts()
{
    return listenOn(QList<quint16>(services().size(), 0));
}

// A list of the wrong length is refused before anything is bound. A failure later stops at that
// port, while the ports bound before it stay open and recorded.
bool DevServer::listenOn(const QList<quint16> &ports)
{
    if (ports.size() != services().size())
        return false;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const quint16 bound = listen(QHostAddress::LocalHost, ports.at(i));
        if (bound == 0 || (ports.at(i) != 0 && bound != ports.at(i)))
            return false;
        m_ports.insert(services().at(i), bound);
    }
    return true;
}

QUrl DevServer::baseUrl(const QString &service) const
{
    const quint16 port = m_ports.value(service);
    if (port == 0)
        return developmentUrl(service);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2/").arg(port).arg(service));
}

// An unknown service has index -1, which is raised to 0: it gets the first port with its own name
// in the path.
QUrl DevServer::developmentUrl(const QString &service)
{
    const qsizetype index = std::max<qsizetype>(services().indexOf(service), 0);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2/").arg(kFirstDevelopmentPort + index).arg(service));
}

// The old log is closed first, so if the new file cannot be opened nothing is logged.
bool DevServer::setRequestLog(const QString &path)
{
    m_requestLog.reset();
    if (path.isEmpty())
        return true;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    m_requestLog = std::move(file);
    return true;
}

void DevServer::logAnswer(int status, const QByteArray &method, const QUrl &url)
{
    if (!m_requestLog)
        return;
    // The encoded form keeps spaces and line breaks in a URL escaped, so each answer stays on one
    // line.
    QByteArray line = QByteArray::number(status) + ' ' + method + ' '
                      + url.path(QUrl::FullyEncoded).toUtf8();
    if (url.hasQuery())
        line += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    line += '\n';
    // One write a line: lines of answers written close together never interleave.
    m_requestLog->write(line);
}

QByteArray DevServer::withServedAddresses(const QByteArray &contentType, QByteArray body) const
{
    const bool text = contentType.startsWith("application/json") || contentType.startsWith("text/")
                      || contentType.contains("xml") || contentType.contains("javascript");
    if (!text || body.isEmpty())
        return body;
    for (const QString &service : services()) {
        const QUrl served = baseUrl(service);
        const QUrl sample = developmentUrl(service);
        if (served.port() != sample.port())
            body.replace(sample.toString().toUtf8(), served.toString().toUtf8());
    }
    return body;
}

// Counts requests of every method, including those answered with 404 or 403, because they are
// noted before routing.
int DevServer::receivedCount(const QString &service, const QString &path) const
{
    int count = 0;
    for (const Received &item : m_received)
        count += item.service == service && item.path == path ? 1 : 0;
    return count;
}

// Searches from the newest back. The pointer leads into the received list, so use it before
// another request arrives or the list is cleared.
const DevServer::Received *DevServer::lastReceived(const QString &service, const QString &path) const
{
    for (auto it = m_received.crbegin(); it != m_received.crend(); ++it) {
        if (it->service == service && it->path == path)
            return &*it;
    }
    return nullptr;
}

// Returns true on every path, having answered or closed the connection, so an unknown route gets
// its 404 here and not from missingHandler.
bool DevServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // respond() stamps the socket, so a new connection has no valid value and is not dropped. A
    // dropped request is not noted as received.
    const QVariant answeredAt = socket->property(kAnsweredAtProperty);
    if (m_dropIdleAfterMs > 0 && answeredAt.isValid()
        && QDateTime::currentMSecsSinceEpoch() - answeredAt.toLongLong() > m_dropIdleAfterMs) {
        socket->abort();
        return true;
    }
    DevRequest dev;
    dev.method = methodName(request.method());
    const QString fullPath = request.url().path();
    const qsizetype slash = fullPath.indexOf(QLatin1Char('/'), 1);
    // "/training/course/list" has its second slash at 9, giving service "training" and path
    // "course/list". Without a second slash, -1 takes the whole rest as the service and the path
    // is empty.
    dev.service = fullPath.mid(1, slash > 0 ? slash - 1 : -1);
    dev.path = slash > 0 ? fullPath.mid(slash + 1) : QString();
    dev.query = QUrlQuery(request.url());
    dev.headers = request.headers();
    dev.body = request.body();
    const QByteArray contentType = dev.header("Content-Type");
    if (contentType.startsWith("multipart/form-data"))
        dev.parts = parseMultipart(contentType, dev.body);
    else
        dev.json = QJsonDocument::fromJson(dev.body).object();
    dev.ticket = QString::fromUtf8(dev.header("ticket"));
    dev.userId = m_state->userForTicket(dev.ticket);

    m_received.append(Received{dev.method, dev.service, dev.path, request.url().query(), dev.headers, dev.body});
    // The first handler to return a non-zero status has answered on the socket itself, so only the
    // log line is left to do.
    for (const StreamHandler &stream : std::as_const(m_streamHandlers)) {
        if (const int status = stream(request, socket)) {
            logAnswer(status, dev.method, request.url());
            return true;
        }
    }

    const auto it = m_routes.constFind(routeKey(dev.service, dev.method, dev.path));
    if (it == m_routes.constEnd()) {
        respond(request, socket, DevResponse::error(404, QStringLiteral("接口不存在: %1").arg(dev.path), 404));
        return true;
    }
    // User id 0 stands for both a missing and an unknown ticket. Routes that need no ticket run
    // with that 0.
    if (it->needsTicket && dev.userId == 0) {
        respond(request, socket, DevResponse::error(403, QStringLiteral("登录已失效，请重新登录"), 403));
        return true;
    }
    respond(request, socket, it->handler(dev));
    return true;
}

void DevServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    respond(request, socket, DevResponse::error(404, QStringLiteral("not found"), 404));
}

void DevServer::respond(const QHttpServerRequest &request, QTcpSocket *socket, const DevResponse &response)
{
    if (response.dropConnection) {
        socket->abort();
        return;
    }
    socket->setProperty(kAnsweredAtProperty, QDateTime::currentMSecsSinceEpoch());
    // The responder can be moved but not copied; shared ownership lets the lambda be copied into
    // the timer and keeps the responder alive until the answer is written.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    // Replacing addresses can change the length, so this comes before Content-Length is taken from
    // the body.
    const QByteArray body = withServedAddresses(response.contentType, response.body);
    auto write = [responder, response, body] {
        responder->writeStatusLine(QHttpServerResponder::StatusCode(response.status));
        responder->writeHeader("Content-Type", response.contentType);
        responder->writeHeader("Content-Length", QByteArray::number(body.size()));
        for (const auto &[name, value] : response.headers)
            responder->writeHeader(name, value);
        responder->writeBody(body);
    };
    if (response.delayMs <= 0) {
        write();
        logAnswer(response.status, methodName(request.method()), request.url());
        return;
    }
    // The request is gone once this returns: what the log line needs is taken now.
    QPointer<QTcpSocket> guard(socket);
    QPointer<DevServer> self(this);
    const QByteArray method = methodName(request.method());
    const QUrl url = request.url();
    // The server is the timer's context, so destroying it cancels the answer. If the client has
    // gone by then, nothing is written or logged.
    QTimer::singleShot(response.delayMs, this, [self, guard, write, status = response.status, method, url] {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return;
        write();
        if (self)
            self->logAnswer(status, method, url);
    });
}
