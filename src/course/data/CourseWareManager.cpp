/*
 * Reports coursewares as read to the service and keeps the reports that failed in a queue,
 * archived in the user's folder, until a later attempt succeeds. markReadCourseId() sends one
 * report, and its answer blocks alone add or remove queue entries, writing the file after each
 * change. resendReadCoursewares() feeds queued entries through the same path. One instance sits in
 * an app-scoped slot and is exchanged at login and logout by a session observer, which is
 * registered by the first call of shareCourseWareManager().
 */
#include "course/data/CourseWareManager.h"

#include "platform/AppScoped.h"
#include "platform/NotificationCenter.h"
#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseNotifications.h"
#include "course/data/requests/ChapterReadReqInfo.h"

LUMORA_REGISTER_MODEL(CourseWareManager)

namespace {

// Returned by reference, so that callers can fill, replace or reset the one shared instance.
std::shared_ptr<CourseWareManager> &wareManagerSlot()
{
    return appScopedSlot<std::shared_ptr<CourseWareManager>>();
}

QString wareFileOf(const UserModel::Ptr &user)
{
    return user ? user->userResPath(CourseWareManager::kFileName) : QString();
}

// Swaps the queue with the user. Login replaces the slot with the new user's archive and sends
// everything in it at once; logout writes the queue before dropping it, so unsent reports survive
// until the next login.
class CourseWareManagerSession final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &user, qint64 state) override
    {
        auto &slot = wareManagerSlot();
        if (state == Login) {
            slot = CourseWareManager::loadFromFile(wareFileOf(user ? user : UserModel::currentUser()));
            slot->resendReadCoursewares(slot->toSendCourseWares.size());
        } else if (state == Logout) {
            if (slot)
                slot->writeToFile();
            slot.reset();
        }
    }
};

void observeWareSession()
{
    // Static because the observer is registered by its address and must outlive this call.
    static CourseWareManagerSession session;
    UserStateObserver::shareObserver()->registObserver(&session);
}

} // namespace

std::shared_ptr<CourseWareManager> CourseWareManager::shareCourseWareManager()
{
    auto &slot = wareManagerSlot();
    if (!slot) {
        slot = loadFromFile(wareFileOf(UserModel::currentUser()));
        observeWareSession();
    }
    return slot;
}

std::shared_ptr<CourseWareManager> CourseWareManager::existingManager()
{
    return wareManagerSlot();
}

void CourseWareManager::dropShared()
{
    wareManagerSlot().reset();
}

// The path is stored before reading, so a manager whose archive is missing can still be written
// later. An empty path gives a manager that stays in memory only.
std::shared_ptr<CourseWareManager> CourseWareManager::loadFromFile(const QString &path)
{
    auto manager = create();
    manager->m_filePath = path;
    if (path.isEmpty())
        return manager;
    if (const auto archive = ObjectArchiver::readFile(path))
        ObjectArchiver::unarchive(*archive, *manager);
    return manager;
}

bool CourseWareManager::writeToFile() const
{
    if (m_filePath.isEmpty())
        return false;
    return ObjectArchiver::archiveToFile(m_filePath, ObjectArchiver::archive(*this));
}

// Both ids must match, since the pair identifies a report. The first match is returned, and null
// entries are skipped.
ToSendCourseWare::Ptr CourseWareManager::objectOfCourseId(const QVariant &courseId, const QString &nodeId) const
{
    for (const ToSendCourseWare::Ptr &entry : toSendCourseWares) {
        if (entry && CourseIds::same(entry->courseId, courseId) && CourseIds::same(entry->nodeId, nodeId))
            return entry;
    }
    return nullptr;
}

void CourseWareManager::markReadCourseId(const QVariant &courseId, const QString &nodeId, Success onSucc,
                                         Error onError)
{
    auto request = ChapterReadReqInfo::create();
    request->course_id = CourseIds::text(courseId);
    request->node_id = nodeId;
    // A read report has to reach the service; a cached answer would count as success without
    // sending anything.
    request->setUseCache(false);
    // The queue that asked settles the outcome: an answer arriving after its user left does
    // not reach the next user's queue.
    const std::weak_ptr<CourseWareManager> asker = weak_from_this();
    request->setSuccBlock([asker, courseId, nodeId, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (const auto manager = asker.lock()) {
            // Usually there is no entry, because a report enters the queue only after a failure.
            // The removal comes before onSucc, so the callback already sees the shortened queue.
            if (const ToSendCourseWare::Ptr entry = manager->objectOfCourseId(courseId, nodeId)) {
                manager->toSendCourseWares.removeOne(entry);
                manager->writeToFile();
            }
        }
        if (onSucc)
            onSucc(operation, answer);
        // Posted even when the asking manager is gone, as the service has taken the report either
        // way.
        NotificationCenter::defaultCenter()->post(QZNotiCourseWareRead, nullptr,
                                                  {{QStringLiteral("course_id"), courseId}});
    });
    request->setErrorBlock([asker, courseId, nodeId, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (const auto manager = asker.lock()) {
            // Keeps one entry per courseware: a report that fails three times is queued and
            // written once, at the first failure.
            if (!manager->objectOfCourseId(courseId, nodeId)) {
                auto entry = ToSendCourseWare::create();
                entry->courseId = courseId;
                entry->nodeId = nodeId;
                manager->toSendCourseWares.append(entry);
                manager->writeToFile();
            }
        }
        if (onError)
            onError(operation, error);
    });
    request->start();
}

// Sends at most the first `count` entries, so a count above the queue's size is fine and 0 sends
// nothing. Entries stay queued while their request runs and leave only on success.
void CourseWareManager::resendReadCoursewares(qint64 count)
{
    // A snapshot: answers may arrive while the walk is still sending.
    const QList<ToSendCourseWare::Ptr> queue = toSendCourseWares;
    for (qint64 i = 0; i < count && i < queue.size(); ++i) {
        const ToSendCourseWare::Ptr &entry = queue.at(i);
        if (!entry)
            continue;
        // Quiet: a retry the user did not ask for shows no error.
        markReadCourseId(entry->courseId, entry->nodeId, [](RequestOperation *, const ResponseObject &) {},
                         [](RequestOperation *, const ErrorInfoPtr &) {});
    }
}
