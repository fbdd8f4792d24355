#pragma once

#include "qa/data/MessageLikeModel.h"

// A page of the people who praised an answer, and how many did in all.
class MessageLikeResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MessageLikeResInfo)
    Q_PROPERTY(qint64 cnt MEMBER cnt)
    Q_PROPERTY(QList<MessageLikeModel::Ptr> answer_like_vo_list MEMBER answer_like_vo_list)

public:
    qint64 cnt = 0;
    QList<MessageLikeModel::Ptr> answer_like_vo_list;
};
