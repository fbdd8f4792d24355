/*
 * Asks the training service for a single book and decodes it as BookDetailModel; the parameters
 * are left to the base class, as there is no makeParams here.
 */
#include "report/data/requests/BookDetailReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/BookDetailModel.h"

QString BookDetailReqInfo::requestPath() const
{
    return QStringLiteral("book/info/get");
}

const ModelClass *BookDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<BookDetailModel>();
}

HttpManager *BookDetailReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
