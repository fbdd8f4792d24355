#pragma once

#include <QString>

// A failed request, in the error codes of the URL loading system the services' clients
// share, so that every client maps the same failure to the same message.
struct HttpError
{
    int code = 0;
    QString domain;
    QString description;
    // The HTTP status when the server answered, else 0.
    int statusCode = 0;
};

namespace UrlErrorCode {
constexpr int Unknown = -1;
constexpr int Cancelled = -999;
constexpr int BadURL = -1000;
constexpr int TimedOut = -1001;
constexpr int CannotFindHost = -1003;
constexpr int CannotConnectToHost = -1004;
constexpr int NetworkConnectionLost = -1005;
constexpr int NotConnectedToInternet = -1009;
constexpr int BadServerResponse = -1011;
constexpr int CannotDecodeContentData = -1016;
constexpr int SecureConnectionRequired = -1022;
// An answer larger than any the services send, refused unread.
constexpr int DataLengthExceedsMaximum = -1103;
constexpr int SecureConnectionFailed = -1200;
// An answer body that is not JSON.
constexpr int JSONReadingFailed = 3840;
} // namespace UrlErrorCode

inline const QString kUrlErrorDomain = QStringLiteral("NSURLErrorDomain");
