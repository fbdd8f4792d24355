/*
 * Keeps a map from user to newest loaded post id and moves it between memory and a file in the
 * user's folder. The shared manager is built on first use and registers an observer that saves and
 * drops it at logout and drops it at login. Setting a marker changes memory only, so saveToFile()
 * must run before a drop for it to last. Path and key both come from whoever is the current user
 * at the time of the call.
 */
#include "blog/data/BlogManager.h"

#include "platform/AppScoped.h"
#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "toolkit/foundation/StringContent.h"

LUMORA_REGISTER_MODEL(BlogManager)

namespace {

std::shared_ptr<BlogManager> &blogManagerSlot()
{
    return appScopedSlot<std::shared_ptr<BlogManager>>();
}

QString filePath()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userResPath(BlogManager::kFileName) : QString();
}

// Empty without a user or a valid id; the setter then stores nothing.
QString currentUserKey()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user && user->userId.isValid() ? QString::number(user->userId.toLongLong()) : QString();
}

// Only a dictionary of texts is taken from the file; anything else gives a fresh manager.
bool isDictionaryOfTexts(const QVariant &value)
{
    if (value.metaType().id() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // One value of another type rejects the whole map, not just its entry.
        if (it.value().metaType().id() != QMetaType::QString)
            return false;
    }
    return true;
}

// Saves the leaving user's marker at logout and forgets the held one at login.
class BlogManagerSessionObserver final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state) override
    {
        if (state == Logout) {
            // Must come before the drop, which writes nothing. It relies on the leaving user still
            // being current, as the path and key are looked up now.
            BlogManager::shareBlogManager()->saveToFile();
            BlogManager::dropShared();
        } else if (state == Login) {
            // No save here: it would write the held data to the folder of whichever user is
            // current now.
            BlogManager::dropShared();
        }
    }
};

void registerObserver()
{
    static BlogManagerSessionObserver observer;
    // The registry ignores a second registration.
    UserStateObserver::shareObserver()->registObserver(&observer);
}

} // namespace

std::shared_ptr<BlogManager> BlogManager::shareBlogManager()
{
    auto &slot = blogManagerSlot();
    if (!slot) {
        slot = std::make_shared<BlogManager>();
        const QString path = filePath();
        if (!path.isEmpty()) {
            if (const auto archive = ObjectArchiver::readFile(path)) {
                const QVariant stored = archive->value(QStringLiteral("blogLastItemIdDic"));
                if (isDictionaryOfTexts(stored))
                    slot->blogLastItemIdDic = stored.toMap();
            }
        }
        registerObserver();
    }
    // The caller shares ownership, so a manager it holds outlives a drop, but later callers get a
    // new one.
    return slot;
}

void BlogManager::dropShared()
{
    blogManagerSlot().reset();
}

void BlogManager::setLastItemIdWithBlog(const QString &blogId)
{
    const QString key = currentUserKey();
    if (StringContent::isEmpty(blogId) || key.isEmpty())
        return;
    // Replaces the earlier marker without comparing them, so a smaller id is taken too.
    blogLastItemIdDic.insert(key, blogId.trimmed());
}

QString BlogManager::getLastItemIdWithBlog() const
{
    const QString stored = blogLastItemIdDic.value(currentUserKey()).toString();
    return stored.isEmpty() ? QStringLiteral("0") : stored;
}

bool BlogManager::saveToFile() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return false;
    return ObjectArchiver::archiveToFile(path, ObjectArchiver::archive(*this));
}
