#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "report/data/DeptStudyStaticsDataModel.h"

#include <QDateTime>
#include <QList>

// One month of the manager's department figures, and whether the months beside it have any.
class DeptStudyStaticsModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(DeptStudyStaticsModel)
    Q_PROPERTY(qint64 dept_id MEMBER dept_id)
    Q_PROPERTY(QString dept_name MEMBER dept_name)
    Q_PROPERTY(QDateTime data_time MEMBER data_time)
    Q_PROPERTY(QList<DeptStudyStaticsDataModel::Ptr> data MEMBER data)
    Q_PROPERTY(bool last_month_exist MEMBER last_month_exist)
    Q_PROPERTY(bool next_month_exist MEMBER next_month_exist)

public:
    using Success = std::function<void(RequestOperation *, const Ptr &)>;

    qint64 dept_id = 0;
    QString dept_name;
    // The month the figures are of (its first day).
    QDateTime data_time;
    QList<DeptStudyStaticsDataModel::Ptr> data;
    bool last_month_exist = false;
    bool next_month_exist = false;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // Asks for the month that holds `date`. The error callback goes to the request unchanged.
    static void getDeptStudyStaticsWithDate(const QDateTime &date, Success successBlock,
                                            BaseRequestInfo::ErrorBlock errorBlock);
};
