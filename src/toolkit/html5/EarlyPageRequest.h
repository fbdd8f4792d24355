#pragma once

#include "platform/web/ScriptBridge.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// A read a page is known to make as soon as it starts (an exam's paper), asked by its host
// while the page itself still loads, so that the server's time overlaps the page's start
// instead of following it. The page's own request for the same thing (the same method, path
// and parameters) takes its answers once: those come already, then those still to come (a
// kept answer may be followed by a fresh one). A later request for it goes to the server.
class EarlyPageRequest final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EarlyPageRequest)

public:
    // `message` is a page's request ({"method", "path", "param"}); only a "get" is asked early,
    // as asking is all it does.
    EarlyPageRequest(const QVariantMap &message, QObject *parent);
    ~EarlyPageRequest() override;

    static bool canAskEarly(const QVariantMap &message);
    const QVariantMap &message() const { return m_message; }
    // Where the answers to the early request go; it holds this object weakly.
    ScriptBridge::ResponseCallback answerSink();
    // Hands the answers to `respond` and answers true when `message` is the early request and
    // no request of the page has taken it yet.
    bool take(const QVariantMap &message, const ScriptBridge::ResponseCallback &respond);

private:
    void deliver(const QVariant &answer);

    const QVariantMap m_message;
    QVariantList m_answers;
    ScriptBridge::ResponseCallback m_respond;
    bool m_taken = false;
};
