#pragma once

#include "qa/data/CommentUserModel.h"

// A page of the people who commented on an answer, the answer's text and how many
// commented in all.
class AnswerCommentListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AnswerCommentListResInfo)
    Q_PROPERTY(qint64 cnt MEMBER cnt)
    Q_PROPERTY(QString answer_content MEMBER answer_content)
    Q_PROPERTY(QList<CommentUserModel::Ptr> answer_comment_vo_list MEMBER answer_comment_vo_list)

public:
    qint64 cnt = 0;
    QString answer_content;
    QList<CommentUserModel::Ptr> answer_comment_vo_list;
};
