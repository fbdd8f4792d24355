/*
 * Sends user_id, last_item_id and page_count through the colleague-circle HTTP manager. The map is
 * built from scratch, so nothing from the base class's makeParams() is included.
 */
#include "blog/data/requests/UserBlogListReqInfo.h"

#include "blog/data/BlogModel.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"

const ModelClass *UserBlogListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogModel>();
}

HttpManager *UserBlogListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrColleaguecircle();
}

QVariantMap UserBlogListReqInfo::makeParams()
{
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("last_item_id"), lastItemId},
            {QStringLiteral("page_count"), pageCount}};
}
