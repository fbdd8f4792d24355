/*
 * Header lookup, the length parsed from it, and the one engine pointer, which is loaded at first
 * use and then kept for the whole run, a null from a failed load included.
 */
#include "platform/net/NetworkEngine.h"

#include "platform/ModuleLoader.h"

QByteArray headerValue(const HttpHeaders &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

qint64 NetworkReply::contentLength() const
{
    bool ok = false;
    const qint64 length = header("Content-Length").trimmed().toLongLong(&ok);
    // "-5", "abc" and an absent header all give -1; "0" gives 0.
    return ok && length >= 0 ? length : -1;
}

NetworkEngine *NetworkEngine::shared()
{
    static NetworkEngine *const engine = ModuleLoader::load<NetworkEngine>(library, "lumoraNetworkEngine");
    return engine;
}
