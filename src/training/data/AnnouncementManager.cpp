/*
 * Pages through announcements and search results, and keeps a user's search history in a file.
 * Each paging request remembers the generation it was sent under, and its answer moves the paging
 * state only while that generation is current; the caller gets the rows either way. The shared
 * manager is built on demand and leaves its slot when the user state changes, so the next use
 * builds another from the file. A history edit changes the map in memory first and then writes the
 * whole archive.
 */
#include "training/data/AnnouncementManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppScoped.h"
#include "qa/data/RequestCallbacks.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/data/HasNewMsgModel.h"
#include "training/data/HasNewMsgReqInfo.h"
#include "training/data/requests/AnnouncementReqInfo.h"
#include "training/data/requests/AnnouncementSearchReqInfo.h"
#include "training/data/requests/ReadAnnouncementReqInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

LUMORA_REGISTER_MODEL(AnnouncementManager)

namespace {

std::shared_ptr<AnnouncementManager> &announcementManagerSlot()
{
    return appScopedSlot<std::shared_ptr<AnnouncementManager>>();
}

const QString kManagerClass = QString::fromLatin1(AnnouncementManager::staticMetaObject.className());

} // namespace

AnnouncementManager::AnnouncementManager() = default;

AnnouncementManager::~AnnouncementManager() = default;

QString AnnouncementManager::filePath()
{
    // Without a user the path is empty, which shareInstance() takes as nothing to read and
    // writeToFile() as nowhere to write.
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userResPath(kFileName) : QString();
}

std::shared_ptr<AnnouncementManager> AnnouncementManager::shareInstance()
{
    auto &slot = announcementManagerSlot();
    if (slot)
        return slot;
    auto manager = std::make_shared<AnnouncementManager>();
    const QString path = filePath();
    manager->m_filePath = path;
    if (!path.isEmpty()) {
        // An archive with no class entry is accepted, because the lookup falls back to the
        // expected name; only a different name is turned away.
        const auto archive = ObjectArchiver::readFile(path);
        // A file written for another kind of object is no history of this user.
        if (archive && archive->value(ObjectArchiver::kClassKey, kManagerClass).toString() == kManagerClass) {
            ObjectArchiver::unarchive(*archive, *manager);
            manager->sanitizeAfterReading();
        }
    }
    UserStateObserver::shareObserver()->registObserver(manager.get());
    slot = manager;
    return slot;
}

void AnnouncementManager::dropShared()
{
    announcementManagerSlot().reset();
}

void AnnouncementManager::sanitizeAfterReading()
{
    // erase() returns the next entry, so the iterator is advanced by hand only when an entry is
    // kept. Dropping values that are not valid dates matters because the history is sorted and
    // expired by them.
    for (auto it = historyDic.begin(); it != historyDic.end();) {
        const QVariant &when = it.value();
        if (it.key().isEmpty() || when.metaType().id() != QMetaType::QDateTime || !when.toDateTime().isValid())
            it = historyDic.erase(it);
        else
            ++it;
    }
    // With a size of zero or less, the test for a full page in fetchList() would pass even for an
    // empty answer, and hasMoreData would never turn false.
    if (pageCount <= 0)
        pageCount = defaultPageCount;
}

bool AnnouncementManager::writeToFile() const
{
    // The file of the user the manager was read for, even when a screen still holds it after
    // that user left.
    const QString &path = m_filePath;
    if (path.isEmpty())
        return false;
    QVariantMap archive = ObjectArchiver::archive(*this);
    // This is the entry shareInstance() compares before it restores a file.
    archive.insert(ObjectArchiver::kClassKey, kManagerClass);
    return ObjectArchiver::archiveToFile(path, archive);
}

// Only the manager in the slot clears it, so one that is still held after being replaced cannot
// drop its successor. Clearing the slot may release the last reference to this object, so members
// must not be touched after that.
void AnnouncementManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // At login and at logout alike: the next use reads the history of whoever is current then.
    if (announcementManagerSlot().get() == this)
        dropShared();
}

void AnnouncementManager::fetchList(const QString &after, ListSuccess onSucc, Error onError)
{
    // An empty key means a first page, which makes all earlier requests stale. If a refresh raises
    // the generation from 1 to 2, a late answer from 1 still reaches its callback but leaves
    // lastItemID and hasMoreData alone.
    if (after.isEmpty())
        ++m_listGeneration;
    const quint64 generation = m_listGeneration;
    auto request = AnnouncementReqInfo::create();
    request->last_item_id = after;
    request->page_count = pageCount;
    // The request does not keep the manager alive; if it is gone, the callback still gets its
    // rows. A manager not owned by a shared_ptr yields an empty reference here, and its paging
    // would never advance.
    const std::weak_ptr<AnnouncementManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (!RequestCallbacks::isList(operation, answer, onError))
            return;
        const QList<AnnouncementModel::Ptr> rows = answer.listOf<AnnouncementModel>();
        if (const auto self = weak.lock(); self && self->m_listGeneration == generation) {
            // An empty page clears the key, so the following request for more starts again from
            // the first page.
            self->lastItemID = rows.isEmpty() ? QString() : QString::number(rows.last()->item_id);
            // A full page is taken as a sign of more: at 20 a page, 20 rows give true and 19 give
            // false. A list of exactly 40 therefore takes a third, empty page to reach its end.
            self->hasMoreData = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    // The move has to come after the success block has copied onError; done earlier, the block
    // would capture a moved-from function.
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void AnnouncementManager::getAnnouncementList(ListSuccess onSucc, Error onError)
{
    // The key is cleared at once, not when the answer comes, so asking for more in the meantime
    // sends another first page, which supersedes this one.
    lastItemID.clear();
    fetchList(QString(), std::move(onSucc), std::move(onError));
}

void AnnouncementManager::getMoreAnnouncementList(ListSuccess onSucc, Error onError)
{
    fetchList(lastItemID, std::move(onSucc), std::move(onError));
}

void AnnouncementManager::fetchSearch(const QString &keyword, qint64 after, SearchSuccess onSucc, Error onError)
{
    // A key of 0 marks the first page and raises the search generation, so pages still on their
    // way for an earlier keyword are not mixed into the new results.
    const bool firstPage = after == 0;
    if (firstPage)
        ++m_searchGeneration;
    const quint64 generation = m_searchGeneration;
    auto request = AnnouncementSearchReqInfo::create();
    request->keyword = keyword;
    request->lastItemId = after;
    // The search uses the constant both here and in the full-page test below; changing pageCount
    // affects the list alone.
    request->pageCount = defaultPageCount;
    const std::weak_ptr<AnnouncementManager> weak = weak_from_this();
    request->setSuccBlock([weak, generation, firstPage, onSucc, onError](RequestOperation *operation,
                                                                         const ResponseObject &answer) {
        if (!RequestCallbacks::isList(operation, answer, onError))
            return;
        const QList<AnnouncementSearchModel::Ptr> rows = answer.listOf<AnnouncementSearchModel>();
        if (const auto self = weak.lock(); self && self->m_searchGeneration == generation) {
            // The previous results stay in place until the new first page arrives and replaces
            // them; later pages are added at the end.
            if (firstPage)
                self->searchs = rows;
            else
                self->searchs.append(rows);
            self->hasMoreSearchData = rows.size() >= defaultPageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void AnnouncementManager::fetchAnnouncementSearch(const QString &keyword, SearchSuccess onSucc, Error onError)
{
    fetchSearch(keyword, 0, std::move(onSucc), std::move(onError));
}

void AnnouncementManager::fetchMoreAnnouncementSearch(const QString &keyword, SearchSuccess onSucc, Error onError)
{
    // With no results held this is 0, so the call becomes a first page and replaces instead of
    // appending.
    const qint64 after = searchs.isEmpty() ? 0 : searchs.last()->rowNum;
    fetchSearch(keyword, after, std::move(onSucc), std::move(onError));
}

void AnnouncementManager::checkHasNewMessage(FlagsSuccess onSucc, Error onError)
{
    auto request = HasNewMsgReqInfo::create();
    // The block captures only the callbacks, so the answer is delivered even if the manager is
    // gone by then.
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (!RequestCallbacks::isObject(operation, answer, onError))
            return;
        if (onSucc)
            onSucc(answer.as<HasNewMsgModel>());
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void AnnouncementManager::readAnnouncement(const AnnouncementModel::Ptr &announcement,
                                           BaseRequestInfo::SuccessBlock onSucc, Error onError)
{
    // Neither callback runs for a null announcement.
    if (!announcement)
        return;
    auto request = ReadAnnouncementReqInfo::create();
    request->announcement_id = QString::number(announcement->bill_no);
    // The answer is passed on unchecked, and the announcement's own read_status is not changed
    // here, so a caller that shows it has to update it.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

QList<std::pair<QString, QDateTime>> AnnouncementManager::historyNewestFirst() const
{
    QList<std::pair<QString, QDateTime>> entries;
    entries.reserve(historyDic.size());
    for (auto it = historyDic.cbegin(); it != historyDic.cend(); ++it)
        entries.append({it.key(), it.value().toDateTime()});
    // The map yields keywords in key order, and the stable sort keeps that order for equal times.
    // Trimming and expiry both rely on the oldest entry being last.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    return entries;
}

QStringList AnnouncementManager::historys() const
{
    QStringList keywords;
    for (const auto &[keyword, when] : historyNewestFirst())
        keywords.append(keyword);
    return keywords;
}

void AnnouncementManager::addNewlyHistory(const QString &keyword)
{
    if (keyword.isEmpty())
        return;
    // Searching a known keyword again only replaces its time, which moves it to the front without
    // lengthening the history.
    historyDic.insert(keyword, DateFormat::now());
    // An insert adds at most one entry, so a history within the limit reaches 31 at worst and one
    // removal brings it back to 30.
    if (historyDic.size() > historyLimit) {
        const auto entries = historyNewestFirst();
        historyDic.remove(entries.last().first);
    }
    writeToFile();
}

void AnnouncementManager::deleteExperiedKeywords()
{
    const QDateTime now = DateFormat::now();
    const auto entries = historyNewestFirst();
    // The walk runs over a sorted copy, from the oldest entry, so removing from the map does not
    // disturb it; it stops at the first keyword that has not expired.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const qint64 seconds = std::llabs(it->second.secsTo(now));
        // Adding a half before rounding down gives the nearest day: 2635200 seconds, or 30.5 days,
        // counts as 31 and expires, while one second less counts as 30 and stays. The distance is
        // absolute, so a time in the future is measured the same way.
        const qint64 days = qint64(std::floor(double(seconds) / 86400.0 + 0.5));
        if (days < expiryDays)
            break;
        historyDic.remove(it->first);
    }
    writeToFile();
}

void AnnouncementManager::clearHistory()
{
    historyDic.clear();
    writeToFile();
}
