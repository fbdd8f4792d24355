/*
 * Posts a signature to the account service, building the parameters by hand, and reads the reply
 * as a CommonResInfo.
 */
#include "qa/data/requests/SignSaveReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"

QString SignSaveReqInfo::requestPath() const
{
    return QStringLiteral("account/addSignature");
}

const ModelClass *SignSaveReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}

HttpManager *SignSaveReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrAccount();
}

// The class declares no Q_PROPERTY, and the field isShareBlog differs from its wire key, so both
// keys are spelled out here.
QVariantMap SignSaveReqInfo::makeParams()
{
    // An emptied signature goes as "", never as null.
    const QString text = content.isNull() ? QStringLiteral("") : content;
    return {{QStringLiteral("content"), text}, {QStringLiteral("is_share_blog"), isShareBlog}};
}
