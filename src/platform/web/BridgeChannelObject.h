#pragma once

#include <QObject>
#include <QString>

// The one object the page side of the bridge sees over the web channel. Data crosses as
// JSON texts so that any value, and any malformed text, arrives the same way.
class BridgeChannelObject final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BridgeChannelObject)

public:
    explicit BridgeChannelObject(QObject *parent = nullptr);

    // The page calls a native handler (an empty name for the default one); 0 for no answer.
    Q_INVOKABLE void send(const QString &handlerName, const QString &json, int callbackId);
    // The page answers native call `callbackId`.
    Q_INVOKABLE void respond(int callbackId, const QString &json);
    // The page's side is connected and its handlers are registered.
    Q_INVOKABLE void ready();

Q_SIGNALS:
    // To the page.
    void call(const QString &handlerName, const QString &json, int callbackId);
    void answer(int callbackId, const QString &json);

    // To the native bridge.
    void sent(const QString &handlerName, const QString &json, int callbackId);
    void responded(int callbackId, const QString &json);
    void pageReady();
};
