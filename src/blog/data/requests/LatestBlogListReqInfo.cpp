/*
 * Names BlogModel as the response class for the newest timeline posts.
 */
#include "blog/data/requests/LatestBlogListReqInfo.h"

#include "blog/data/BlogModel.h"

const ModelClass *LatestBlogListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlogModel>();
}
