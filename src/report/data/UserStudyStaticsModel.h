#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "report/data/CourseStaticsDetailModel.h"

#include <QDateTime>
#include <QList>

// One learner's login and learning figures, with the courses assigned to them.
class UserStudyStaticsModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UserStudyStaticsModel)
    Q_PROPERTY(QDateTime recently_login_time MEMBER recently_login_time)
    Q_PROPERTY(double total_login_count MEMBER total_login_count)
    Q_PROPERTY(double daily_login_count MEMBER daily_login_count)
    Q_PROPERTY(double total_login_time MEMBER total_login_time)
    Q_PROPERTY(double daily_login_time MEMBER daily_login_time)
    Q_PROPERTY(double level MEMBER level)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(double study_finish_rate MEMBER study_finish_rate)
    Q_PROPERTY(QList<CourseStaticsDetailModel::Ptr> detail MEMBER detail)
    Q_PROPERTY(QDateTime data_time MEMBER data_time)

public:
    using Success = std::function<void(RequestOperation *, const Ptr &)>;

    // Invalid when the learner never logged in.
    QDateTime recently_login_time;
    double total_login_count = 0;
    // Averages per day; fractional.
    double daily_login_count = 0;
    // Minutes.
    double total_login_time = 0;
    double daily_login_time = 0;
    double level = 0;
    double credit = 0;
    // Percent.
    double study_finish_rate = 0;
    QList<CourseStaticsDetailModel::Ptr> detail;
    QDateTime data_time;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // Asks for one learner's figures. The error callback goes to the request unchanged.
    static void getUserSturyStaticsWithStaffId(qint64 staffId, Success onSuccess, BaseRequestInfo::ErrorBlock errorBlock);
};
