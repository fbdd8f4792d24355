#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <QUrl>

// One user's Q&A summary: who the user is, the coins, the praises the user's answers
// received and how many answers the user wrote.
class PersonalModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PersonalModel)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(qint64 department_id MEMBER department_id)
    Q_PROPERTY(QString department_name MEMBER department_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(qint64 gold MEMBER gold)
    Q_PROPERTY(qint64 like_cnt_all MEMBER like_cnt_all)
    Q_PROPERTY(qint64 answer_cnt_all MEMBER answer_cnt_all)

public:
    using SuccessBlock = std::function<void(const Ptr &summary)>;

    qint64 account_id = 0;
    QString staff_name;
    qint64 department_id = 0;
    QString department_name;
    QUrl header_url;
    qint64 gold = 0;
    qint64 like_cnt_all = 0;
    qint64 answer_cnt_all = 0;

    // The summary of the account; the error callback gets the error record as it came.
    static void getPersoanlDataWithAccountID(const QString &accountID, SuccessBlock onSucc,
                                             BaseRequestInfo::ErrorBlock onError);
};
