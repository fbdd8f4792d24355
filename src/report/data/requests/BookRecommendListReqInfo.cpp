/*
 * Fetches book categories as BookCategoryModel records from the training service; the page number
 * is a property, and no makeParams is defined here.
 */
#include "report/data/requests/BookRecommendListReqInfo.h"

#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "report/data/BookCategoryModel.h"

QString BookRecommendListReqInfo::requestPath() const
{
    return QStringLiteral("book/recomd/catalog");
}

const ModelClass *BookRecommendListReqInfo::responseInfoClass() const
{
    return ModelClass::of<BookCategoryModel>();
}

HttpManager *BookRecommendListReqInfo::httpManager() const
{
    return AppEnvironment::httpMgrTraining();
}
