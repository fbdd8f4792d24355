#pragma once

#include "core/net/BaseRequestInfo.h"
#include "qa/data/PersonalTrackModel.h"
#include "qa/data/QAListPaging.h"

// The pages of one account's footprints, twenty at a time after the last one; the filter is
// sent only when set.
class PersonalTrackManager final
{
public:
    using ListBlock = std::function<void(RequestOperation *, const QList<PersonalTrackModel::Ptr> &)>;

    PersonalTrackManager(const QString &filter, const QString &accountID);

    QString accountID;
    QString fileter;
    bool hasNextPage() const { return m_paging.hasMore(); }
    QString lastID() const { return m_paging.lastID(); }
    qint64 pageCount() const { return m_paging.pageCount(); }

    void getTrackListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreTrackListOnSuccessBlock(ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetch(bool firstPage, ListBlock onSucc, BaseRequestInfo::ErrorBlock onError);

    QAListPaging m_paging;
};
