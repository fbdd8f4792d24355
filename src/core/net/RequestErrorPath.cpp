/*
 * Builds the failure callback that stands between a failed request and its caller. It prefers the
 * error record the server sent; without one, a real error is logged and gets a record with a fixed
 * user message. The record then takes the HTTP status, and the caller's callback or the error box
 * ends the path, with a detour for a refused ticket.
 */
#include "core/net/RequestErrorPath.h"

#include "core/log/LogUtil.h"
#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"

namespace {

constexpr qsizetype kLoggedAnswerBytes = 2048;

// Names the request, never its headers or body.
QString describeFailure(RequestOperation *operation, const HttpError &error)
{
    QString request = QStringLiteral("(no request)");
    QString answer;
    if (operation) {
        // path() leaves out the host and the query, so GET parameters are not logged with the
        // request.
        request = QStringLiteral("%1 %2").arg(QString::fromLatin1(operation->method()),
                                              operation->url().path());
        answer = QString::fromUtf8(operation->responseData().left(kLoggedAnswerBytes));
    }
    return QStringLiteral("[response:%1], [error:%2 code %3 %4]")
        .arg(answer, request)
        .arg(error.code)
        .arg(error.description);
}

} // namespace

namespace RequestErrorPath {

QString networkMessage(int errorCode)
{
    switch (errorCode) {
    case UrlErrorCode::NetworkConnectionLost:
    case UrlErrorCode::NotConnectedToInternet:
        return QStringLiteral("网络不可用，请检查网络设置");
    case UrlErrorCode::TimedOut:
        return QStringLiteral("连接超时，请检查网络设置");
    default:
        return QStringLiteral("服务不可用，请稍后再试");
    }
}

BaseRequestInfo::FailBlock make(BaseRequestInfo::ErrorBlock block)
{
    return [block](RequestOperation *operation, const HttpError &error) {
        // A failure with neither code nor domain does not count as a transport error: without a
        // server record it gets an empty one and no log line.
        const bool hasError = error.code != 0 || !error.domain.isEmpty();
        ErrorInfoPtr record;
        if (operation)
            record = operation->responseObject().as<CommonErrorResInfo>();
        if (record || !hasError) {
            if (!record)
                record = std::make_shared<CommonErrorResInfo>();
            record->isNetworkError = false;
        } else {
            // Also reached when the server answered without a readable record; httpCode, set
            // below, tells the cases apart, as it is 0 when no answer came.
            LogUtil::error(describeFailure(operation, error));
            record = std::make_shared<CommonErrorResInfo>();
            record->isNetworkError = true;
            record->message = networkMessage(error.code);
        }
        record->httpCode = operation && operation->hasResponse() ? operation->statusCode() : 0;

        const bool carriedTicket = operation && !operation->requestHeader("ticket").isEmpty();
        // The caller's callback runs before the notice is posted, and the early return means this
        // path shows no error box even when there is no callback.
        if (record->httpCode == 403 && carriedTicket) {
            VXProgressHUD::hudDisable();
            if (block)
                block(operation, record);
            NotificationCenter::defaultCenter()->post(
                QZNotiRequestTicketInvaild, nullptr,
                {{QZNotiRequestTicketInvaildTicketKey, QString::fromUtf8(operation->requestHeader("ticket"))}});
            VXProgressHUD::hudEnable();
            return;
        }
        if (block)
            block(operation, record);
        else
            VXProgressHUD::showErrorWithStatus(record->message);
    };
}

} // namespace RequestErrorPath
