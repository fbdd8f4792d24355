/*
 * Declares a pager whose position lives in `m_paging` and is exposed read-only through small
 * accessors.
 */
#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/PersonalQuestionModel.h"
#include "qa/data/QAListPaging.h"

// The pages of the questions one account asked, twenty at a time after the last question.
class PersonalQuestionManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<PersonalQuestionModel::Ptr> &)>;

    explicit PersonalQuestionManager(const QString &accountID);

    // Read anew on each fetch, so a change affects the next request; load the first page again
    // after changing it.
    QString accountID;
    bool hasNextPage() const { return m_paging.hasMore(); }
    QString lastID() const { return m_paging.lastID(); }
    qint64 pageCount() const { return m_paging.pageCount(); }

    void getQuestionListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    // Continues from the position `m_paging` holds, so load a first page before calling it.
    void getMoreQuestionListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
