#pragma once

#include "platform/web/ScriptBridge.h"

#include <QVariantMap>

class HttpManager;

// A page's request through a service of the host's choosing, never answered from the answer
// cache, online or not: for pages whose answers must be fresh or belong to another service.
namespace UncachedPageRequest {

void send(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback, HttpManager *manager);

} // namespace UncachedPageRequest
