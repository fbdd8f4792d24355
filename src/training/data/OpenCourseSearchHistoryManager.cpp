/*
 * Keeps the open-course search terms of the current user and writes them to a file after each
 * edit. The shared instance is made on first use, from the user's file when there is a user. Edits
 * change `searchHistoryArray` and then call save(). A change of user state drops the instance, so
 * one user's terms do not carry over to the next.
 */
#include "training/data/OpenCourseSearchHistoryManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppScoped.h"

LUMORA_REGISTER_MODEL(OpenCourseSearchHistoryManager)

namespace {

OpenCourseSearchHistoryManager::Ptr &openCourseHistorySlot()
{
    return appScopedSlot<OpenCourseSearchHistoryManager::Ptr>();
}

} // namespace

OpenCourseSearchHistoryManager::OpenCourseSearchHistoryManager() = default;
OpenCourseSearchHistoryManager::~OpenCourseSearchHistoryManager() = default;

OpenCourseSearchHistoryManager::Ptr OpenCourseSearchHistoryManager::shareSearchHistoryManager()
{
    Ptr &slot = openCourseHistorySlot();
    if (!slot) {
        const UserModel::Ptr user = UserModel::currentUser();
        // Without a user the instance gets no file path, so save() returns false and the terms
        // live in memory only.
        slot = user ? loadFromFile(user->userResPath(kFileName)) : std::make_shared<OpenCourseSearchHistoryManager>();
    }
    return slot;
}

void OpenCourseSearchHistoryManager::dropShared()
{
    openCourseHistorySlot().reset();
}

OpenCourseSearchHistoryManager::Ptr OpenCourseSearchHistoryManager::loadFromFile(const QString &path)
{
    auto manager = std::make_shared<OpenCourseSearchHistoryManager>();
    // When nothing can be read, the manager stays as it was built and is still given its path, so
    // the first edit can write the file.
    if (const auto archive = ObjectArchiver::readFile(path))
        ObjectArchiver::unarchive(*archive, *manager);
    manager->tidyAfterLoading();
    manager->m_filePath = path;
    // The registry forgets the manager when it is freed.
    UserStateObserver::shareObserver()->registObserver(manager.get());
    return manager;
}

void OpenCourseSearchHistoryManager::tidyAfterLoading()
{
    // Holds a loaded list to the same `maxCount` that updates keep to.
    searchHistoryArray = SearchHistoryModel::tidied(searchHistoryArray, maxCount);
}

void OpenCourseSearchHistoryManager::updateSearchHistoryWithKeyword(const QString &keyword)
{
    SearchHistoryModel::remember(searchHistoryArray, keyword, maxCount);
    save();
}

void OpenCourseSearchHistoryManager::cleanAllSearchHistory()
{
    searchHistoryArray.clear();
    save();
}

void OpenCourseSearchHistoryManager::deleteOverDueSearchHisotry()
{
    SearchHistoryModel::dropOverdue(searchHistoryArray, overdueSeconds);
    save();
}

bool OpenCourseSearchHistoryManager::save() const
{
    if (m_filePath.isEmpty())
        return false;
    // What the user searched for is theirs alone.
    return ObjectArchiver::archiveToFile(m_filePath, ObjectArchiver::archive(*this),
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void OpenCourseSearchHistoryManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &,
                                                       qint64 state)
{
    // Dropping the shared instance may free this one: nothing of it is touched afterwards.
    dropShared();
    // `state` is a parameter, so it can still be read after the drop. A login loads the new user's
    // terms at once; after other states the next caller of shareSearchHistoryManager() does it.
    if (state == Login)
        shareSearchHistoryManager();
}
