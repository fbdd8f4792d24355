#pragma once

#include "core/net/BaseRequestInfo.h"
#include "coursescreens/data/QuestionInviteModel.h"

#include <QObject>

// Pages the colleagues invited to answer one question.
class QuestionInviteManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionInviteManager)

public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using InviteesBlock = std::function<void(RequestOperation *, const QList<QuestionInviteModel::Ptr> &)>;

    explicit QuestionInviteManager(const QString &questionId = QString(), QObject *parent = nullptr);
    ~QuestionInviteManager() override;

    QString question_id;
    qint64 page_count = 20;
    // The id of the last invitee received, as decimal text; null for a first page.
    QString last_item_id;
    bool hasMoreData = false;
    qint64 invited_cnt = 0;

    void getInviteUsersOnSuccess(InviteesBlock onSucc, ErrorBlock onError);
    void getMoreInviteUsersOnSuccess(InviteesBlock onSucc, ErrorBlock onError);
    void fetchInvitedUsersListOnSuccess(InviteesBlock onSucc, ErrorBlock onError);
};
