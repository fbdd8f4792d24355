/*
 * Loads today's birthdays page by page into one shared list. The first page replaces the list,
 * cursor, date and flag; later pages start from the cursor and append. A generation number ties
 * each answer to the first-page load it belongs to, and an outdated answer is dropped without
 * calling its success block. Error blocks are passed on unfiltered, so they run even for a
 * superseded request.
 */
#include "mine/data/BirthdayManager.h"

#include "core/net/ResponseObject.h"
#include "mine/data/BirthdayIndexResInfo.h"
#include "mine/data/requests/BirthdayIndexReqInfo.h"
#include "mine/data/requests/BirthdayListTodayReqInfo.h"

namespace {

// An empty page, or one ending in a null row, gives an invalid cursor.
QVariant birthdayCursorOf(const QList<BirthStaffModel::Ptr> &rows)
{
    return rows.isEmpty() || !rows.last() ? QVariant() : rows.last()->index;
}

} // namespace

void BirthdayManager::getTodayBirthdayInfoWithPage(qint64, IndexSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // Raised when the request is made, not when it is answered, so earlier loads are outdated from
    // this moment.
    const quint64 generation = ++m_generation;
    auto request = BirthdayIndexReqInfo::create();
    request->page_count = pageCount;
    const std::weak_ptr<BirthdayManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto index = answer.as<BirthdayIndexResInfo>();
        const std::shared_ptr<BirthdayManager> self = weak.lock();
        if (self && self->m_generation != generation)
            return;
        // If the answer holds no index, the old state stays and the caller receives null. If the
        // manager has gone, the caller still gets the answer.
        if (self && index) {
            self->birthdayList = index->birth_list;
            self->birthdayList.removeAll(BirthStaffModel::Ptr());
            self->lastItemID = birthdayCursorOf(index->birth_list);
            // Counts the rows as received, before nulls were removed, so a dropped row can't make
            // a full page look short. With 20 per page, 20 rows mean there may be more and 19 mean
            // the end.
            self->hasMoreData = index->birth_list.size() >= self->pageCount;
            self->today = index->today;
            self->hasNewBless = index->hasNewBless;
        }
        if (onSucc)
            onSucc(operation, index);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void BirthdayManager::getMoreBirthdayStaffOnsuccess(StaffSuccess onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // Copied, not raised: a further page belongs to the current list and must not outdate it.
    const quint64 generation = m_generation;
    auto request = BirthdayListTodayReqInfo::create();
    request->last_item_id = lastItemID;
    request->page_count = pageCount;
    const std::weak_ptr<BirthdayManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        QList<BirthStaffModel::Ptr> page = answer.listOf<BirthStaffModel>();
        const std::shared_ptr<BirthdayManager> self = weak.lock();
        // A page asked before a newer first page would land on a list that started afresh.
        if (self && self->m_generation != generation)
            return;
        if (self) {
            self->lastItemID = birthdayCursorOf(page);
            self->birthdayList.append(page);
            // If the total is an exact multiple of the page size, one more load returns an empty
            // page, and that ends the paging.
            self->hasMoreData = page.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
