#include "training/data/OpenCourseSearchHistoryManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "platform/AppScoped.h"
#include "toolkit/foundation/DateFormat.h"

LUMORA_REGISTER_MODEL(OpenCourseSearchHistoryManager)

namespace {

OpenCourseSearchHistoryManager::Ptr &openCourseHistorySlot()
{
    return appScopedSlot<OpenCourseSearchHistoryManager::Ptr>();
}

qsizetype indexOfOpenCourseKeyword(const QList<SearchHistoryModel::Ptr> &entries, const SearchHistoryModel &entry)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i) && entries.at(i)->isEqual(entry))
            return i;
    }
    return -1;
}

} // namespace

OpenCourseSearchHistoryManager::OpenCourseSearchHistoryManager() = default;
OpenCourseSearchHistoryManager::~OpenCourseSearchHistoryManager() = default;

OpenCourseSearchHistoryManager::Ptr OpenCourseSearchHistoryManager::shareSearchHistoryManager()
{
    Ptr &slot = openCourseHistorySlot();
    if (!slot) {
        const UserModel::Ptr user = UserModel::currentUser();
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
    QList<SearchHistoryModel::Ptr> kept;
    for (const SearchHistoryModel::Ptr &entry : std::as_const(searchHistoryArray)) {
        if (!entry || entry->keyword.isEmpty() || indexOfOpenCourseKeyword(kept, *entry) >= 0)
            continue;
        kept.append(entry);
        if (kept.size() >= maxCount)
            break;
    }
    searchHistoryArray = kept;
}

void OpenCourseSearchHistoryManager::updateSearchHistoryWithKeyword(const QString &keyword)
{
    const SearchHistoryModel::Ptr entry = SearchHistoryModel::objectWithKeyword(keyword);
    const qsizetype found = indexOfOpenCourseKeyword(searchHistoryArray, *entry);
    if (found >= 0)
        searchHistoryArray.removeAt(found);
    searchHistoryArray.prepend(entry);
    if (searchHistoryArray.size() > maxCount)
        searchHistoryArray.removeLast();
    save();
}

void OpenCourseSearchHistoryManager::cleanAllSearchHistory()
{
    searchHistoryArray.clear();
    save();
}

void OpenCourseSearchHistoryManager::deleteOverDueSearchHisotry()
{
    const QDateTime now = DateFormat::now();
    searchHistoryArray.removeIf([&now](const SearchHistoryModel::Ptr &entry) {
        return !entry || !entry->saveDate.isValid() || entry->saveDate.secsTo(now) > overdueSeconds;
    });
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
    if (state == Login)
        shareSearchHistoryManager();
}
