/*
 * Pages through a magazine by page number and sends the requests for one volume's pages and
 * favour. First and next page calls both go through requestPage, which stores the new position
 * only on success. The volume calls are static and leave the paging alone, so a screen can use
 * them without a manager.
 */
#include "mine/data/JournalManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/requests/JournalDetailReqInfo.h"
#include "mine/data/requests/LikeJournalReqInfo.h"
#include "mine/data/requests/MagazineDetailReqInfo.h"
#include "mine/data/requests/UnlikeJournalReqInfo.h"

std::shared_ptr<JournalManager> JournalManager::initWithMagazineID(const QString &magazineID)
{
    // Made as a shared_ptr because requestPage uses weak_from_this(); with any other ownership its
    // answers would be dropped.
    auto manager = std::make_shared<JournalManager>();
    manager->magazineID = magazineID;
    return manager;
}

void JournalManager::getJournalListOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    requestPage(1, std::move(onSucc), std::move(onError));
}

void JournalManager::getMoreJournalListOnSuccess(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // `page` starts at 1, so calling this before the first page was loaded asks for page 2. Two
    // calls made before an answer ask for the same page twice.
    requestPage(page + 1, std::move(onSucc), std::move(onError));
}

void JournalManager::requestPage(qint64 wanted, PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = MagazineDetailReqInfo::create();
    request->page = wanted;
    request->page_count = page_count;
    request->magazine_id = magazineID;
    // The paging state moves only when the page arrives, so a failed page is asked again.
    std::weak_ptr<JournalManager> weak = weak_from_this();
    request->setSuccBlock([weak, wanted, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        // If the manager is gone by now, the answer is dropped and the caller is not called.
        const std::shared_ptr<JournalManager> self = weak.lock();
        if (!self)
            return;
        const MagazineModel::Ptr magazine = answer.as<MagazineModel>() ? answer.as<MagazineModel>() : MagazineModel::create();
        // The captured number is stored instead of adding one to `page`, so a stored copy followed
        // by the network's answer does not advance it twice.
        self->page = wanted;
        // With a page size of 20, 20 volumes mean there may be more and 19 mean the end. A
        // magazine of exactly 40 volumes therefore costs one extra request, whose empty page ends
        // the paging. An answer that does not map counts as empty as well.
        self->hasMoreData = magazine->volumes.size() >= self->page_count;
        if (onSucc)
            onSucc(operation, magazine);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void JournalManager::getJournalDetailWithMagazineID(const QString &magazineID, const QString &journalID,
                                                    DetailSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = JournalDetailReqInfo::create();
    request->magazine_id = magazineID;
    request->volume_id = journalID;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const JournalDetailResInfo::Ptr detail = answer.as<JournalDetailResInfo>();
        // A detail that does not map is replaced by one with no pages and `isFavor` false.
        if (onSucc)
            onSucc(operation, detail ? detail : JournalDetailResInfo::create());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

namespace {

// Shared by both favour calls: the unlike request is passed as a LikeJournalReqInfo, so the type
// of the object handed in decides which of the two is sent.
void sendJournalFavor(const std::shared_ptr<LikeJournalReqInfo> &request, qint64 journalID, JournalManager::Done onSucc,
                      BaseRequestInfo::ErrorBlock onError)
{
    request->volume_id = journalID;
    // The answer's content is ignored; that the request succeeded is all the caller learns, and
    // updating any shown state is left to it.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &) {
        if (onSucc)
            onSucc(operation);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

} // namespace

void JournalManager::likeJournal(qint64 journalID, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    sendJournalFavor(LikeJournalReqInfo::create(), journalID, std::move(onSucc), std::move(onError));
}

void JournalManager::unlikeJournal(qint64 journalID, Done onSucc, BaseRequestInfo::ErrorBlock onError)
{
    sendJournalFavor(UnlikeJournalReqInfo::create(), journalID, std::move(onSucc), std::move(onError));
}
