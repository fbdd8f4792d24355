#pragma once

#include "core/account/AttachmentModel.h"

#include <QDateTime>
#include <QUrl>

// One answer to a question. The detail screens change the praise and comment counters and
// the expanded-text flag in place.
class AnswerModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AnswerModel)
    Q_PROPERTY(qint64 answer_id MEMBER answer_id)
    Q_PROPERTY(qint64 question_id MEMBER question_id)
    Q_PROPERTY(QString answer_content MEMBER answer_content)
    Q_PROPERTY(qint64 answer_author_id MEMBER answer_author_id)
    Q_PROPERTY(QString answer_author_name MEMBER answer_author_name)
    Q_PROPERTY(QString answer_author_org MEMBER answer_author_org)
    Q_PROPERTY(QUrl answer_author_head_url MEMBER answer_author_head_url)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(quint64 like_cnt MEMBER like_cnt)
    Q_PROPERTY(bool like_flag MEMBER like_flag)
    Q_PROPERTY(quint64 comment_cnt MEMBER comment_cnt)
    Q_PROPERTY(QList<AttachmentModel::Ptr> attachments MEMBER attachments)
    Q_PROPERTY(bool appended MEMBER appended)

public:
    qint64 answer_id = 0;
    qint64 question_id = 0;
    QString answer_content;
    qint64 answer_author_id = 0;
    QString answer_author_name;
    QString answer_author_org;
    QUrl answer_author_head_url;
    // Invalid when the answer's text was not "yyyy-MM-dd HH:mm:ss".
    QDateTime create_time;
    quint64 like_cnt = 0;
    bool like_flag = false;
    quint64 comment_cnt = 0;
    QList<AttachmentModel::Ptr> attachments;
    // Whether the answer's row shows its whole text.
    bool appended = false;

    static QString dateFormatter() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }
};
