/*
 * Sends HTTP requests to the services named in a table of base addresses and turns each reply into
 * a plain Answer. The service calls build a request, add the stored ticket and hand the reply to
 * waitFor(), which blocks on it and copies out status, content type and body. login() has to
 * succeed before calls that need a ticket, since it fills m_ticket and the others send that as it
 * stands. A call that times out yields status 0 and an empty body.
 */
#include "DevClient.h"

#include "common/TestSupport.h"

#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

constexpr int kAnswerTimeoutMs = 20000;

DevClient::Answer waitFor(QNetworkReply *reply)
{
    DevClient::Answer answer;
    // The wait may run code that deletes the reply; the guarded pointer then turns null, and the
    // empty answer is returned instead of reading a dead object.
    QPointer<QNetworkReply> guard(reply);
    const bool finished = waitUntil([guard] { return !guard || guard->isFinished(); }, kAnswerTimeoutMs);
    if (!guard)
        return answer;
    if (finished) {
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.body = reply->readAll();
    } else {
        reply->abort();
    }
    reply->deleteLater();
    return answer;
}

} // namespace

DevClient::DevClient(QHash<QString, QUrl> bases)
    : m_bases(std::move(bases))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

DevClient::DevClient(DevClient &&other) noexcept = default;
DevClient &DevClient::operator=(DevClient &&other) noexcept = default;
DevClient::~DevClient() = default;

bool DevClient::login(const QString &tenant, const QString &user, const QString &password)
{
    const QJsonObject body{{QStringLiteral("tenant_code"), tenant},
                           {QStringLiteral("user_name"), user},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("skip_duplicate_entries"), true}};
    const Answer answer = post(QStringLiteral("account"), QStringLiteral("certification/center/login"),
                               QJsonDocument(body).toJson(QJsonDocument::Compact));
    // A body that is not a JSON object gives an empty ticket and so a failed login. The assignment
    // comes before the check, so a refused login also drops the ticket of an earlier one.
    m_ticket = answer.json().object().value(QStringLiteral("ticket")).toString().toUtf8();
    return answer.status == 200 && !m_ticket.isEmpty();
}

DevClient::Answer DevClient::get(const QString &service, const QString &pathAndQuery) const
{
    QNetworkRequest request(m_bases.value(service).resolved(QUrl(pathAndQuery)));
    request.setRawHeader("ticket", m_ticket);
    return waitFor(m_network->get(request));
}

DevClient::Answer DevClient::post(const QString &service, const QString &path, const QByteArray &json) const
{
    QNetworkRequest request(m_bases.value(service).resolved(QUrl(path)));
    request.setRawHeader("ticket", m_ticket);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return waitFor(m_network->post(request, json));
}

DevClient::Answer DevClient::upload(const QString &service, const QString &path, const QString &fileName,
                                    const QByteArray &png) const
{
    QNetworkRequest request(m_bases.value(service).resolved(QUrl(path)));
    request.setRawHeader("ticket", m_ticket);
    auto *parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/png"));
    file.setBody(png);
    parts->append(file);
    QNetworkReply *reply = m_network->post(request, parts);
    // The reply reads the parts while it sends them, so they must live as long as it does; as its
    // child they are deleted with it.
    parts->setParent(reply);
    return waitFor(reply);
}

DevClient::Answer DevClient::fetch(const QUrl &address, const QByteArray &range) const
{
    QNetworkRequest request(address);
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    return waitFor(m_network->get(request));
}
