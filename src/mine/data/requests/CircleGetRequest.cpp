/*
 * Names the colleague circle's manager explicitly for the requests derived from it.
 */
#include "mine/data/requests/CircleGetRequest.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

HttpManager *CircleGetRequest::httpManager() const
{
    return AppEnvironment::httpMgrColleaguecircle();
}
