/*
 * Keeps reading positions in memory and writes them back through a shared store in an app-scoped
 * slot. The first localJournalManager() call loads the current user's file and registers the store
 * as an observer. A save replaces or appends one record in journalArray, then writes the whole
 * list, while lookups read memory alone. A user state change empties the slot, so the next call
 * loads afresh.
 */
#include "mine/data/LocalJournalManager.h"

#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "mine/data/MagazineModel.h"
#include "platform/AppScoped.h"

#include <QDir>
#include <QFileInfo>

LUMORA_REGISTER_MODEL(LocalJournalManager)

namespace {

// Returned by reference, so callers fill and empty the slot itself, not a copy.
std::shared_ptr<LocalJournalManager> &journalStoreSlot()
{
    return appScopedSlot<std::shared_ptr<LocalJournalManager>>();
}

const QString kJournalStoreClass = QString::fromLatin1(LocalJournalManager::staticMetaObject.className());

} // namespace

LocalJournalManager::LocalJournalManager() = default;

LocalJournalManager::~LocalJournalManager() = default;

std::shared_ptr<LocalJournalManager> LocalJournalManager::localJournalManager()
{
    auto &slot = journalStoreSlot();
    if (slot)
        return slot;
    const UserModel::Ptr user = UserModel::currentUser();
    // Without a logged-in user the store keeps an empty path, which makes saveToFile() return
    // false.
    slot = user && user->isLogined() ? loadFromFile(user->userResPath(kFileName)) : std::make_shared<LocalJournalManager>();
    UserStateObserver::shareObserver()->registObserver(slot.get());
    return slot;
}

void LocalJournalManager::dropShared()
{
    journalStoreSlot().reset();
}

std::shared_ptr<LocalJournalManager> LocalJournalManager::loadFromFile(const QString &path)
{
    auto store = std::make_shared<LocalJournalManager>();
    const auto archive = path.isEmpty() ? std::nullopt : ObjectArchiver::readFile(path);
    // A file of another kind of object holds no reading positions.
    if (archive && archive->value(ObjectArchiver::kClassKey, kJournalStoreClass).toString() == kJournalStoreClass) {
        ObjectArchiver::unarchive(*archive, *store);
        // recordOf() and the save loop dereference every entry without a check, so null ones must
        // go here.
        store->journalArray.removeAll(nullptr);
    }
    // Set even when nothing could be read, so the first save can create the file.
    store->m_filePath = path;
    return store;
}

// A store that is not in the slot, such as one made by loadFromFile(), leaves the shared one
// alone. If the slot holds the last reference, dropShared() destroys this object, so nothing after
// it may touch a member.
void LocalJournalManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // At login and at logout alike: the next use reads the file of whoever is current then.
    if (journalStoreSlot().get() == this)
        dropShared();
}

LocalJournalInfo::Ptr LocalJournalManager::recordOf(qint64 journalID) const
{
    for (const LocalJournalInfo::Ptr &record : journalArray) {
        if (record->journalID == journalID)
            return record;
    }
    return nullptr;
}

void LocalJournalManager::saveReadingProgressWithJournalID(qint64 journalID, quint64 readingPage)
{
    auto record = LocalJournalInfo::create();
    record->journalID = journalID;
    record->readingPage = readingPage;
    bool replaced = false;
    // Replacing in place keeps the volume's position in the list: saving volume 7 at page 3 and
    // then at page 9 leaves one record, at 9.
    for (LocalJournalInfo::Ptr &kept : journalArray) {
        if (kept->isEqual(*record)) {
            kept = record;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        journalArray.append(record);
    saveToFile();
}

quint64 LocalJournalManager::lastReadingPageWithJournal(qint64 journalID) const
{
    const LocalJournalInfo::Ptr record = recordOf(journalID);
    return record ? record->readingPage : 1;
}

bool LocalJournalManager::checkLastJournalIsNewWithMagazine(const MagazineModel &magazine) const
{
    // value(0) gives null for an empty list, which then counts as new.
    const JournalModel::Ptr newest = magazine.volumes.value(0);
    return !newest || !recordOf(newest->volume_id);
}

bool LocalJournalManager::saveToFile() const
{
    if (m_filePath.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QVariantMap archive = ObjectArchiver::archive(*this);
    // loadFromFile() checks this tag; an archive without one passes too, since the lookup there
    // defaults to the expected name.
    archive.insert(ObjectArchiver::kClassKey, kJournalStoreClass);
    return ObjectArchiver::archiveToFile(m_filePath, archive);
}
