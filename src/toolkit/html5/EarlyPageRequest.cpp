/*
 * Keeps the answers to a request sent ahead of the page until the page asks for the same thing.
 * Answers come in through answerSink and deliver; take matches the page's request, hands over what
 * was kept and lets later answers pass straight through.
 */
#include "toolkit/html5/EarlyPageRequest.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// A missing method counts as "get", so a message without one matches a message that names it, in
// either case.
QString methodOf(const QVariantMap &message)
{
    const QString method = message.value(QStringLiteral("method")).toString().toLower();
    return method.isEmpty() ? QStringLiteral("get") : method;
}

// Compared as the page sends them, through JSON: a number the host holds as an integer is the
// page's number.
bool sameRequest(const QVariantMap &a, const QVariantMap &b)
{
    return methodOf(a) == methodOf(b)
           && a.value(QStringLiteral("path")).toString() == b.value(QStringLiteral("path")).toString()
           && QJsonObject::fromVariantMap(a.value(QStringLiteral("param")).toMap())
                  == QJsonObject::fromVariantMap(b.value(QStringLiteral("param")).toMap());
}

} // namespace

EarlyPageRequest::EarlyPageRequest(const QVariantMap &message, QObject *parent)
    : QObject(parent)
    , m_message(message)
{
}

EarlyPageRequest::~EarlyPageRequest() = default;

bool EarlyPageRequest::canAskEarly(const QVariantMap &message)
{
    return methodOf(message) == QLatin1String("get") && !message.value(QStringLiteral("path")).toString().isEmpty();
}

ScriptBridge::ResponseCallback EarlyPageRequest::answerSink()
{
    // The request may outlive this object; its late answers are then dropped.
    QPointer<EarlyPageRequest> self(this);
    return [self](const QVariant &answer) {
        if (self)
            self->deliver(answer);
    };
}

void EarlyPageRequest::deliver(const QVariant &answer)
{
    // Before the take, answers are kept; after it they go straight to the page, or are dropped if
    // the page gave no callback.
    if (m_respond)
        m_respond(answer);
    else if (!m_taken)
        m_answers.append(answer);
}

bool EarlyPageRequest::take(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond)
{
    if (m_taken || !sameRequest(message, m_message))
        return false;
    // Set before the kept answers are handed out, so a request made from within the callback
    // cannot take them again.
    m_taken = true;
    m_respond = respond;
    const QVariantList answers = std::exchange(m_answers, {});
    if (m_respond) {
        for (const QVariant &answer : answers)
            m_respond(answer);
    }
    return true;
}
