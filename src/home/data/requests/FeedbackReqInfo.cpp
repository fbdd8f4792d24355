/*
 * Posts a feedback text through the account manager and reads the answer as a CommonResInfo;
 * setFeedbackType turns a number into the wire name beforehand.
 */
#include "home/data/requests/FeedbackReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"

void FeedbackReqInfo::setFeedbackType(qint64 kind)
{
    switch (kind) {
    case 1:
        type = QStringLiteral("functionOrIssue");
        break;
    case 2:
        type = QStringLiteral("optimizationOrSuggestions");
        break;
    case 3:
        type = QStringLiteral("consultingOrComplaints");
        break;
    case 4:
        type = QStringLiteral("other");
        break;
    // On a reused request the earlier name survives: 2 followed by 9 still sends
    // "optimizationOrSuggestions".
    default:
        break;
    }
}

QString FeedbackReqInfo::requestPath() const
{
    return QStringLiteral("userfeedback/add");
}

const ModelClass *FeedbackReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

HttpManager *FeedbackReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}
