/*
 * Sends GET, JSON POST and multipart POST requests through their service manager. The GET and JSON
 * POST first offer the call to the mock, and only if it declines do they register a timeout and
 * pass path, parameters or body, and callbacks to the manager. A GET also checks its parameters
 * for a later page, which must bypass the cache.
 */
#include "core/net/HttpGetRequest.h"

#include "core/model/JsonValues.h"
#include "core/net/HttpManager.h"

namespace {

// The wire keys the services use for paging.
bool asksForLaterPage(const QVariantMap &params)
{
    static const char *const cursorKeys[] = {"last_item_id", "last_id", "lastId", "last_time", "last_row", "row_num"};
    for (const char *key : cursorKeys) {
        const QVariant value = params.value(QLatin1String(key));
        if (!value.isValid())
            continue;
        // An empty or "0" cursor still means the first page, while "57" or the number 57 means a
        // later one.
        if (value.metaType().id() == QMetaType::QString ? !value.toString().isEmpty() && value.toString() != QLatin1String("0")
                                                        : value.toLongLong() != 0)
            return true;
    }
    static const char *const pageKeys[] = {"page", "page_no", "pageNo", "page_index", "pageIndex", "current_page"};
    for (const char *key : pageKeys) {
        // Pages count from 1, and a missing key reads as 0, so neither page=1 nor no page at all
        // is a continuation.
        if (params.value(QLatin1String(key)).toLongLong() > 1)
            return true;
    }
    return false;
}

void registerTimeout(BaseRequestInfo &request, HttpManager *manager)
{
    if (request.timeoutInterval() > 0 && manager)
        manager->setTimeout(request.timeoutInterval(), request.requestPath());
}

} // namespace

HttpGetRequest::HttpGetRequest()
{
    setMethod(QStringLiteral("GET"));
}

bool HttpGetRequest::isContinuationPage()
{
    return asksForLaterPage(params());
}

RequestOperation *HttpGetRequest::start()
{
    RequestOperation *operation = nullptr;
    if (startMockIfAble(&operation))
        return operation;
    HttpManager *manager = httpManager();
    registerTimeout(*this, manager);
    // This reads params(), which fixes the parameters: properties changed afterwards are not sent.
    const bool cache = useCache() && !isContinuationPage();
    return manager->GET(path(), params(), cache, responseInfoClass(), responseInfoPath(), succBlock(),
                        managerFailBlock(true));
}

HttpPostRequest::HttpPostRequest()
{
    setMethod(QStringLiteral("POST"));
}

RequestOperation *HttpPostRequest::start()
{
    RequestOperation *operation = nullptr;
    if (startMockIfAble(&operation))
        return operation;
    HttpManager *manager = httpManager();
    registerTimeout(*this, manager);
    return manager->POST(path(), jsonBody(), responseInfoClass(), responseInfoPath(), succBlock(),
                         managerFailBlock(true));
}

QJsonValue HttpPostRequest::jsonBody()
{
    return JsonValues::toJson(params());
}

HttpPostFileRequest::HttpPostFileRequest()
{
    setMethod(QStringLiteral("POST"));
}

RequestOperation *HttpPostFileRequest::start()
{
    HttpManager *manager = httpManager();
    registerTimeout(*this, manager);
    // The weak form: if the owner has dropped the request by the time it fails, the callback still
    // runs but nothing is sent again.
    return manager->POST(path(), params(), m_block, responseInfoClass(), timeoutInterval(), responseInfoPath(),
                         succBlock(), managerFailBlock(false));
}

ListReqInfo::ListReqInfo() = default;

QVariantMap ListReqInfo::makeParams()
{
    // Replaces the property-based parameters, so a subclass must add its own keys in its override.
    return {{QStringLiteral("page_count"), m_pageCount}};
}
