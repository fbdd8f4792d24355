/*
 * Describes the book page request: path, record type and HTTP manager. It has no makeParams of its
 * own, so building the parameters is left to the base class.
 */
#include "report/data/requests/BookCatalogDetailListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/BookIdentifyModel.h"

QString BookCatalogDetailListReqInfo::requestPath() const
{
    return QStringLiteral("book/recomd/catalog/list");
}

const ModelClass *BookCatalogDetailListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BookIdentifyModel>();
}

HttpManager *BookCatalogDetailListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
