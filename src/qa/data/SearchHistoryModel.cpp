#include "qa/data/SearchHistoryModel.h"

#include "toolkit/foundation/DateFormat.h"

LUMORA_REGISTER_MODEL(SearchHistoryModel)

SearchHistoryModel::SearchHistoryModel(const QString &keyword)
    : keyword(keyword)
    , saveDate(DateFormat::now())
{
}

SearchHistoryModel::Ptr SearchHistoryModel::objectWithKeyword(const QString &keyword)
{
    return std::make_shared<SearchHistoryModel>(keyword);
}
