#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/MessageAnswersModel.h"
#include "qa/data/QAListPaging.h"

// The pages of the answers one account wrote (made with an account id), or of the new
// answers one message gathers (made with the message's id), twenty at a time after the last
// one received.
class PersonalAnswerManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<PersonalAnswerModel::Ptr> &)>;
    using MessageBlock = std::function<void(RequestOperation *, const MessageAnswersModel::Ptr &)>;

    PersonalAnswerManager() = default;
    static std::unique_ptr<PersonalAnswerManager> initWithAccountID(const QString &accountID);
    static std::unique_ptr<PersonalAnswerManager> initWithSummaryID(const QString &summaryID);

    QString accountID;
    QString summaryID;
    bool hasNextPage() const { return m_paging.hasMore(); }
    QString lastID() const { return m_paging.lastID(); }
    qint64 pageCount() const { return m_paging.pageCount(); }

    // A user's answers, keyed by `answer_id`.
    void getAnswerListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreAnswerListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    // A message's answers, keyed by the entries' own `id`; never asked by account.
    void getMessageListOnSuccessBlock(MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreMessageListOnSuccessBlock(MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetchAnswers(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void fetchMessage(bool firstPage, MessageBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
