/*
 * Turns each call the page makes into a signal for the native bridge, keeping no state and passing
 * the JSON on unread.
 */
#include "platform/web/BridgeChannelObject.h"

BridgeChannelObject::BridgeChannelObject(QObject *parent)
    : QObject(parent)
{
}

void BridgeChannelObject::send(const QString &handlerName, const QString &json, int callbackId)
{
    Q_EMIT sent(handlerName, json, callbackId);
}

void BridgeChannelObject::respond(int callbackId, const QString &json)
{
    Q_EMIT responded(callbackId, json);
}

void BridgeChannelObject::ready()
{
    Q_EMIT pageReady();
}
