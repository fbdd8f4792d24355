/*
 * Keeps one shared search history in an app-scoped slot, filled on first use from the current
 * user's file. Changes are made by SearchHistoryModel's list functions, or by clearing the list,
 * and each is followed by a save of the whole archive. Filling the slot also registers a login
 * observer, which empties it when the user state changes and fills it again at login.
 */
#include "qa/data/SearchHistoryManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "platform/AppScoped.h"

LUMORA_REGISTER_MODEL(SearchHistoryManager)

namespace {

SearchHistoryManager::Ptr &historySlot()
{
    return appScopedSlot<SearchHistoryManager::Ptr>();
}

// Loads the new user's history at login and drops the history at logout. The histories come
// and go, so the registration belongs to the class: one observer for the process.
class SearchHistoryLoginObserver final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state) override
    {
        // Dropped before the login check, because shareSearchHistoryManager returns a filled slot
        // as it is: without this, a new user would get the previous history.
        SearchHistoryManager::dropShared();
        if (state == Login)
            SearchHistoryManager::shareSearchHistoryManager();
    }
};

void registerSearchHistoryLoginObserver()
{
    // Built once and kept until the program exits, so the registered pointer does not dangle; each
    // later refill of the slot passes the same address.
    static SearchHistoryLoginObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
}

} // namespace

SearchHistoryManager::SearchHistoryManager() = default;
SearchHistoryManager::~SearchHistoryManager() = default;

SearchHistoryManager::Ptr SearchHistoryManager::shareSearchHistoryManager()
{
    Ptr &slot = historySlot();
    // A history made without a user fills the slot too, and stays there until dropShared runs.
    if (!slot) {
        registerSearchHistoryLoginObserver();
        const UserModel::Ptr user = UserModel::currentUser();
        slot = user ? loadFromFile(user->userResPath(kFileName)) : std::make_shared<SearchHistoryManager>();
    }
    return slot;
}

void SearchHistoryManager::dropShared()
{
    historySlot().reset();
}

SearchHistoryManager::Ptr SearchHistoryManager::loadFromFile(const QString &path)
{
    auto manager = std::make_shared<SearchHistoryManager>();
    if (const auto archive = ObjectArchiver::readFile(path))
        ObjectArchiver::unarchive(*archive, *manager);
    // Tidies the list in memory only; the file keeps its old content until the next save.
    manager->tidyAfterLoading();
    manager->m_filePath = path;
    return manager;
}

void SearchHistoryManager::tidyAfterLoading()
{
    searchHistoryArray = SearchHistoryModel::tidied(searchHistoryArray, maxCount);
}

void SearchHistoryManager::updateSearchHistoryWithKeyword(const QString &keyword)
{
    SearchHistoryModel::remember(searchHistoryArray, keyword, maxCount);
    save();
}

void SearchHistoryManager::deleteOverDueSearchHisotry()
{
    SearchHistoryModel::dropOverdue(searchHistoryArray, overdueSeconds);
    save();
}

void SearchHistoryManager::cleanAllSearchHistory()
{
    searchHistoryArray.clear();
    save();
}

bool SearchHistoryManager::save() const
{
    // The path is empty for a history made without a user, whose changes therefore stay in memory.
    if (m_filePath.isEmpty())
        return false;
    // What the user searched for is theirs alone.
    return ObjectArchiver::archiveToFile(m_filePath, ObjectArchiver::archive(*this),
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
