#pragma once

#include "core/account/AttachmentModel.h"
#include "coursescreens/data/AnswerModel.h"
#include "coursescreens/data/QuestionAppendModel.h"
#include "coursescreens/data/QuestionInviteModel.h"
#include "platform/AttributedString.h"

#include <QDateTime>

#include <optional>

// One question of the board with its pictures, appends, invitees and best answer.
class QuestionModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(QuestionModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 author_id MEMBER author_id)
    Q_PROPERTY(QString author_name MEMBER author_name)
    Q_PROPERTY(QString author_org MEMBER author_org)
    Q_PROPERTY(QString author_header_url MEMBER author_header_url)
    Q_PROPERTY(qint64 view_cnt MEMBER view_cnt)
    Q_PROPERTY(qint64 answer_cnt MEMBER answer_cnt)
    Q_PROPERTY(qint64 follow_cnt MEMBER follow_cnt)
    Q_PROPERTY(qint64 hot_cnt MEMBER hot_cnt)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(bool follow_flag MEMBER follow_flag)
    Q_PROPERTY(QList<AttachmentModel::Ptr> attachments MEMBER attachments)
    Q_PROPERTY(AnswerModel::Ptr best_answer MEMBER best_answer)
    Q_PROPERTY(QList<QuestionAppendModel::Ptr> question_appends MEMBER question_appends)
    Q_PROPERTY(qint64 question_invitee_cnt MEMBER question_invitee_cnt)
    Q_PROPERTY(QList<QuestionInviteModel::Ptr> question_invitees MEMBER question_invitees)
    Q_PROPERTY(QVariantList receivers MEMBER receivers)

public:
    qint64 id = 0;
    QString content;
    qint64 author_id = 0;
    QString author_name;
    QString author_org;
    QString author_header_url;
    qint64 view_cnt = 0;
    qint64 answer_cnt = 0;
    qint64 follow_cnt = 0;
    qint64 hot_cnt = 0;
    QDateTime create_time;
    bool follow_flag = false;
    QList<AttachmentModel::Ptr> attachments;
    // Null when the question has no answer to show (anything but an answer reads as none).
    AnswerModel::Ptr best_answer;
    QList<QuestionAppendModel::Ptr> question_appends;
    qint64 question_invitee_cnt = 0;
    QList<QuestionInviteModel::Ptr> question_invitees;
    QVariantList receivers;

    static QString dateFormatter() { return QStringLiteral("yyyy-MM-dd HH:mm:ss"); }

    // "已邀请 <names> 等N人 回答问题", names grey and dark; none without invitees.
    std::optional<AttributedString> inviteesString() const;
    // The invitee names as the line shows them: joined by ",", cut to 16 units and "..."
    // from 18 units on, never splitting a surrogate pair.
    static QString inviteeNames(const QList<QuestionInviteModel::Ptr> &invitees);
};
