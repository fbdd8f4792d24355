/*
 * Ties the unread check to HasUnReadBlogOrNoticeResInfo, the model class returned for its
 * response.
 */
#include "blog/data/requests/HasUnReadBlogOrNoticeReqInfo.h"

#include "blog/data/requests/HasUnReadBlogOrNoticeResInfo.h"

const ModelClass *HasUnReadBlogOrNoticeReqInfo::responseInfoClass() const
{
    return ModelClass::of<HasUnReadBlogOrNoticeResInfo>();
}
