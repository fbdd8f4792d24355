#pragma once

#include "core/net/BaseRequestInfo.h"

class ResponseObject;

// What the requests of the profile, announcement and home-tab managers share: their failures
// reach the caller or nobody (never the request layer's own error box), and a list endpoint
// that answers anything but a list has failed.
namespace RequestCallbacks {

// The caller's error callback, or one that drops the error.
BaseRequestInfo::ErrorBlock silentUnlessHandled(BaseRequestInfo::ErrorBlock onError);
// Whether the answer is a list. Anything else (an object, null) is handed to the error
// callback, when there is one, as a failed service.
bool isList(RequestOperation *operation, const ResponseObject &answer, const BaseRequestInfo::ErrorBlock &onError);
// The same for an endpoint that answers one object.
bool isObject(RequestOperation *operation, const ResponseObject &answer, const BaseRequestInfo::ErrorBlock &onError);

} // namespace RequestCallbacks
