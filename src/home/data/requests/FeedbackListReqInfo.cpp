/*
 * Fetches the user's feedback through the account manager, with each entry read as a
 * FeedbackModel; path, answer class and manager are all it supplies.
 */
#include "home/data/requests/FeedbackListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "home/data/FeedbackModel.h"

QString FeedbackListReqInfo::requestPath() const
{
    return QStringLiteral("userfeedback/listFeedBackByCreateBy");
}

const ModelClass *FeedbackListReqInfo::responseInfoClass() const
{
    return ModelClass::of<FeedbackModel>();
}

HttpManager *FeedbackListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
