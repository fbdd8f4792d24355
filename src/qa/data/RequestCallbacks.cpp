/*
 * Both answer checks go through one helper that compares the answer's kind with the expected one
 * and, on a mismatch, reports an error built here. A caller should stop on false, since its error
 * callback, if any, has already run by then.
 */
#include "qa/data/RequestCallbacks.h"

#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "core/net/ResponseObject.h"

namespace RequestCallbacks {

namespace {

bool accept(bool expected, RequestOperation *operation, const BaseRequestInfo::ErrorBlock &onError)
{
    if (expected)
        return true;
    if (onError) {
        auto error = CommonErrorResInfo::create();
        error->message = RequestErrorPath::networkMessage(0);
        onError(operation, error);
    }
    return false;
}

} // namespace

BaseRequestInfo::ErrorBlock silentUnlessHandled(BaseRequestInfo::ErrorBlock onError)
{
    // The wrapper is never an empty std::function, even when onError is; the test for emptiness
    // waits until a failure arrives.
    return [onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (onError)
            onError(operation, error);
    };
}

bool isList(RequestOperation *operation, const ResponseObject &answer, const BaseRequestInfo::ErrorBlock &onError)
{
    return accept(answer.kind() == ResponseObject::Kind::ModelList, operation, onError);
}

bool isObject(RequestOperation *operation, const ResponseObject &answer, const BaseRequestInfo::ErrorBlock &onError)
{
    // The kind alone is not enough: an answer of kind Model whose model is null also counts as
    // failed.
    return accept(answer.kind() == ResponseObject::Kind::Model && answer.model(), operation, onError);
}

} // namespace RequestCallbacks
