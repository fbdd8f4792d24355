/*
 * Fetches one month of department figures and hands the decoded model to the caller without
 * keeping it anywhere.
 */
#include "report/data/DeptStudyStaticsModel.h"

#include "report/data/ReportValues.h"
#include "report/data/requests/DeptStudyStasticsReqInfo.h"

LUMORA_REGISTER_MODEL(DeptStudyStaticsModel)

ValueTransformer DeptStudyStaticsModel::JSONTransformerForKey(const QString &key) const
{
    // Only data_time needs a format of its own, a year and month such as 2024-05.
    if (key == QLatin1String("data_time"))
        return ReportValues::dateTransformer(QStringLiteral("yyyy-MM"));
    return BaseModel::JSONTransformerForKey(key);
}

void DeptStudyStaticsModel::getDeptStudyStaticsWithDate(const QDateTime &date, Success successBlock,
                                                        BaseRequestInfo::ErrorBlock errorBlock)
{
    auto request = DeptStudyStasticsReqInfo::create();
    request->setQueryDate(date);
    request->setErrorBlock(std::move(errorBlock));
    request->setSuccBlock([successBlock](RequestOperation *operation, const ResponseObject &response) {
        const auto answer = response.as<DeptStudyStaticsModel>();
        // An answer that holds no such model ends here: this handler then calls neither callback.
        if (answer && successBlock)
            successBlock(operation, answer);
    });
    request->start();
}
