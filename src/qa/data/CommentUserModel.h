/*
 * Declares the record for one row of a comment list. Its fields are bound to property names by
 * MEMBER, so a new field needs both a member and a Q_PROPERTY line to be reachable by name.
 */
#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>
#include <QUrl>

// One comment on an answer, with its author.
class CommentUserModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CommentUserModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 qa_answer_id MEMBER qa_answer_id)
    Q_PROPERTY(QString reply_comment_id MEMBER reply_comment_id)
    Q_PROPERTY(qint64 account_id MEMBER account_id)
    Q_PROPERTY(qint64 staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(qint64 department_id MEMBER department_id)
    Q_PROPERTY(QString department_name MEMBER department_name)
    Q_PROPERTY(QUrl header_url MEMBER header_url)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    // The paging key.
    qint64 id = 0;
    qint64 qa_answer_id = 0;
    // Held as text, unlike the other ids here.
    QString reply_comment_id;
    qint64 account_id = 0;
    qint64 staff_id = 0;
    QString staff_name;
    qint64 department_id = 0;
    QString department_name;
    QUrl header_url;
    QString content;
    // Invalid until a value is set; its JSON value goes through the transformer chosen below.
    QDateTime create_time;
    qint64 status = 0;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
