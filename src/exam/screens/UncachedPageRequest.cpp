/*
 * Turns a page's message into a request whose cache policy answers false, then starts it through
 * the manager the caller chose.
 */
#include "exam/screens/UncachedPageRequest.h"

#include "toolkit/html5/H5ReqInfo.h"

namespace UncachedPageRequest {

void send(const QVariantMap &message, const ScriptBridge::ResponseCallback &callback, HttpManager *manager)
{
    auto request = H5ReqInfo::initWithH5Data(message, callback);
    request->setHttpManager(manager);
    request->setCachePolicy([] { return false; });
    request->start();
}

} // namespace UncachedPageRequest
