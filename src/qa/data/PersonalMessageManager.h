#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/PersonalMessageModel.h"
#include "qa/data/QAListPaging.h"

// The pages of the Q&A message centre, twenty at a time after the last message: `status`
// and the account as the centre's opener gave them, and the filter of `configMessageType`.
class PersonalMessageManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<PersonalMessageModel::Ptr> &)>;

    PersonalMessageManager(quint64 status, const QString &accountID);

    quint64 status = 0;
    // Not sent when empty.
    QString accountID;
    qint64 messageFilterType = 0;
    bool hasNextPage() const { return m_paging.hasMore(); }
    QString lastID() const { return m_paging.lastID(); }
    qint64 pageCount() const { return m_paging.pageCount(); }

    void getMessageListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    // Nothing is sent while a further page is still under way.
    void getMoreMessageListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
