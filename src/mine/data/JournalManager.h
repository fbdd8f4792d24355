#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/JournalDetailResInfo.h"
#include "mine/data/MagazineModel.h"

#include <QString>

#include <functional>
#include <memory>

// Pages through one magazine's volumes, twenty at a time, for a volume list; and the class
// operations of a volume: its pages and the user's favour.
class JournalManager final : public std::enable_shared_from_this<JournalManager>
{
public:
    using PageSuccess = std::function<void(RequestOperation *, const MagazineModel::Ptr &)>;
    using DetailSuccess = std::function<void(RequestOperation *, const JournalDetailResInfo::Ptr &)>;
    using Done = std::function<void(RequestOperation *)>;

    static std::shared_ptr<JournalManager> initWithMagazineID(const QString &magazineID);

    QString magazineID;
    // The page last asked for with success, from 1.
    qint64 page = 1;
    qint64 page_count = 20;
    // The last page was full.
    bool hasMoreData = false;

    // The first page (a stored copy may come first, the network's again when it differs).
    void getJournalListOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // The page after the last one that arrived; after a failure the same page is asked again.
    void getMoreJournalListOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

    // The volume's pages; the success callback may run twice, first with a stored copy.
    static void getJournalDetailWithMagazineID(const QString &magazineID, const QString &journalID,
                                               DetailSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    static void likeJournal(qint64 journalID, Done onSucc, BaseRequestInfo::ErrorBlock onError);
    static void unlikeJournal(qint64 journalID, Done onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void requestPage(qint64 wanted, PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
