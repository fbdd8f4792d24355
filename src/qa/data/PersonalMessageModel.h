#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One message of the Q&A message centre: what a colleague (or several) did to the user's
// question or answer.
class PersonalMessageModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PersonalMessageModel)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(qint64 account_num MEMBER account_num)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString staff_org MEMBER staff_org)
    Q_PROPERTY(QString staff_header_url MEMBER staff_header_url)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(qint64 notifier_account_id MEMBER notifier_account_id)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(qint64 question_id MEMBER question_id)
    Q_PROPERTY(QString question_content MEMBER question_content)
    Q_PROPERTY(qint64 answer_id MEMBER answer_id)
    Q_PROPERTY(QString answer_content MEMBER answer_content)
    Q_PROPERTY(qint64 answer_comment_id MEMBER answer_comment_id)
    Q_PROPERTY(QString answer_comment_content MEMBER answer_comment_content)
    Q_PROPERTY(qint64 answer_comment_id_reply MEMBER answer_comment_id_reply)
    Q_PROPERTY(QString answer_comment_content_reply MEMBER answer_comment_content_reply)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)

public:
    // What happened; any other value the service sends reads as Unknown.
    enum Kind : quint64 { Unknown = 0, Answered = 1, Praised = 2, Commented = 3, Invited = 4, Other = 5 };

    // The paging key of the list.
    QString id;
    quint64 type = Unknown;
    // How many colleagues the message gathers: 2 or more is a group.
    qint64 account_num = 0;
    QString staff_name;
    QString staff_org;
    // The avatar's address, as the service wrote it.
    QString staff_header_url;
    qint64 staff_id = 0;
    qint64 notifier_account_id = 0;
    qint64 account_id = 0;
    qint64 question_id = 0;
    QString question_content;
    qint64 answer_id = 0;
    QString answer_content;
    qint64 answer_comment_id = 0;
    QString answer_comment_content;
    qint64 answer_comment_id_reply = 0;
    QString answer_comment_content_reply;
    // Invalid unless the service wrote "yyyy-MM-dd HH:mm:ss".
    QDateTime create_time;

    bool isGrouped() const { return account_num >= 2; }

    static QString dateFormatter();
    static ValueTransformer create_timeJSONTransformer();
    static ValueTransformer typeJSONTransformer();
    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
