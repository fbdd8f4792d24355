/*
 * Decodes one learner's figures and offers the static call that fetches them. The two dates come
 * in different precision, a full day for the last login and only a month for data_time, so each
 * key gets its own format.
 */
#include "report/data/UserStudyStaticsModel.h"

#include "report/data/ReportValues.h"
#include "report/data/requests/StudyStaticsReqInfo.h"

LUMORA_REGISTER_MODEL(UserStudyStaticsModel)

ValueTransformer UserStudyStaticsModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("recently_login_time"))
        return ReportValues::dateTransformer(QStringLiteral("yyyy-MM-dd"));
    // With no day in the text, Qt fills in the first of the month.
    if (key == QLatin1String("data_time"))
        return ReportValues::dateTransformer(QStringLiteral("yyyy-MM"));
    return BaseModel::JSONTransformerForKey(key);
}

void UserStudyStaticsModel::getUserSturyStaticsWithStaffId(qint64 staffId, Success onSuccess,
                                                           BaseRequestInfo::ErrorBlock errorBlock)
{
    auto request = StudyStaticsReqInfo::create();
    request->staff_id = staffId;
    request->setErrorBlock(std::move(errorBlock));
    request->setSuccBlock([onSuccess](RequestOperation *operation, const ResponseObject &response) {
        const auto answer = response.as<UserStudyStaticsModel>();
        // Without a decoded record the success callback does not run.
        if (answer && onSuccess)
            onSuccess(operation, answer);
    });
    request->start();
}
