#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One feedback the user sent, with the service's handling state and its reply. The times
// travel as "yyyy-MM-dd HH:mm:ss" in the device's time zone.
class FeedbackModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(FeedbackModel)
    Q_PROPERTY(qint64 user_feedback_id MEMBER user_feedback_id)
    Q_PROPERTY(QString user_feedback_content MEMBER user_feedback_content)
    Q_PROPERTY(qint64 user_feedback_state MEMBER user_feedback_state)
    Q_PROPERTY(QDateTime user_feedback_time MEMBER user_feedback_time)
    Q_PROPERTY(QString user_feedback_reply MEMBER user_feedback_reply)
    Q_PROPERTY(QString user_feedback_reply_man MEMBER user_feedback_reply_man)
    Q_PROPERTY(QDateTime user_feedback_reply_time MEMBER user_feedback_reply_time)

public:
    enum State : qint64 { Unhandled = 0, Handled = 1 };

    // Its decimal text is the history's paging cursor.
    qint64 user_feedback_id = 0;
    QString user_feedback_content;
    // 1 handled; "0" and anything the client does not know read as 0, not handled.
    qint64 user_feedback_state = Unhandled;
    QDateTime user_feedback_time;
    QString user_feedback_reply;
    QString user_feedback_reply_man;
    QDateTime user_feedback_reply_time;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
