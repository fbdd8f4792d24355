/*
 * Keeps one user's courses on the device and what is remembered about each, and sends the course
 * requests. The shared manager is loaded from the user's folder on first use or at login, and
 * saved and dropped at logout. Archives are read on the calling thread but written on a queue's
 * thread, so a load first waits for pending writes. Requests answer through callbacks that may run
 * after the user has changed, so those callbacks avoid holding the manager. Course lookups compare
 * ids through CourseIds, so 12 and "012" find the same record.
 */
#include "course/data/CourseManager.h"

#include "platform/AppScoped.h"
#include "core/config/AppConfig.h"
#include "core/model/ArchiveWriteQueue.h"
#include "core/model/ObjectArchiver.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseVersion.h"
#include "course/data/requests/ChapterReadReqInfo.h"
#include "course/data/requests/CourseCollectReqInfo.h"
#include "course/data/requests/CourseDeleteCollectionReqInfo.h"
#include "course/data/requests/CourseDetailReqInfo.h"
#include "course/data/requests/CourseListReqInfo.h"
#include "course/data/requests/CourseNodeResourceReqInfo.h"
#include "course/data/requests/CourseToDownReqInfo.h"
#include "course/data/requests/CourseToDownResInfo.h"
#include "course/data/requests/CourseUpdateInfoReqInfo.h"
#include "course/data/requests/CoursesCollectionReqInfo.h"
#include "course/data/requests/CoursesLearnedReqInfo.h"
#include "course/data/requests/TrainingCourseReqInfo.h"

LUMORA_REGISTER_MODEL(CourseManager)

namespace {

// Returned by reference, because login, logout and first use all replace the pointer in place.
std::shared_ptr<CourseManager> &sharedSlot()
{
    return appScopedSlot<std::shared_ptr<CourseManager>>();
}

// Without a user the path is empty, and a manager with an empty path is neither read from disk nor
// saved.
QString fileOf(const UserModel::Ptr &user)
{
    return user ? user->userResPath(CourseManager::kFileName) : QString();
}

// The manager follows the session: the leaving user's is saved into their folder and
// dropped, the arriving user's is read from theirs.
class CourseManagerSession final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &user, qint64 state) override
    {
        auto &slot = sharedSlot();
        if (state == Login) {
            // The notice may come without a user; the current one is taken then.
            slot = CourseManager::loadFromFile(fileOf(user ? user : UserModel::currentUser()));
            // Downloads are set up only for a manager that has a folder, and only after the slot
            // is filled: a call back into shareCourseManager() then finds this manager instead of
            // loading a second one.
            if (!slot->filePath().isEmpty())
                slot->setupDownloads();
        } else if (state == Logout) {
            if (slot)
                slot->saveToFile();
            // Releases only the slot's reference. A holder of the old manager can still save it,
            // and that save goes to the old user's file.
            slot.reset();
            // The leaving user's records are on disk before anything else happens.
            ArchiveWriteQueue::shared().waitForWrites();
        }
    }
};

void observeSession()
{
    // Static, because the observer is given its address and uses it after this function has
    // returned.
    static CourseManagerSession session;
    UserStateObserver::shareObserver()->registObserver(&session);
}

// An id that does not read as an integer becomes 0 in the request.
qint64 integerOf(const QVariant &value)
{
    return CourseIds::integerValue(value).value_or(0);
}

// Sets both blocks before start(), so that an answer arriving at once already finds them.
template<class Request>
void send(const std::shared_ptr<Request> &request, CourseManager::Success onSucc, CourseManager::Error onError)
{
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

} // namespace

// After a logout the slot is empty, so the next call loads for whoever is current then. With no
// user this yields a manager that works in memory only.
std::shared_ptr<CourseManager> CourseManager::shareCourseManager()
{
    auto &slot = sharedSlot();
    if (!slot) {
        slot = loadFromFile(fileOf(UserModel::currentUser()));
        if (!slot->filePath().isEmpty())
            slot->setupDownloads();
        // Observing begins with the first use; a login before that needs no handling, as the load
        // above reads the current user anyway.
        observeSession();
    }
    return slot;
}

// Null when no manager has been loaded; unlike shareCourseManager() it never creates one.
std::shared_ptr<CourseManager> CourseManager::existingManager()
{
    return sharedSlot();
}

// Drops the manager without saving it, so changes since the last save are lost to the next load.
void CourseManager::dropShared()
{
    sharedSlot().reset();
}

std::shared_ptr<CourseManager> CourseManager::loadFromFile(const QString &path)
{
    auto manager = create();
    // Kept even if the file cannot be read: the manager then starts empty, and its first save
    // creates the archive at this path.
    manager->m_filePath = path;
    if (path.isEmpty())
        return manager;
    // A save of this file may still be on its way to the disk.
    ArchiveWriteQueue::shared().waitForWrites();
    if (const auto archive = ObjectArchiver::readFile(path))
        ObjectArchiver::unarchive(*archive, *manager);
    return manager;
}

bool CourseManager::saveToFile() const
{
    // Written into the folder it was read from, so a manager never reaches another user's
    // folder, whoever is current when it is saved.
    if (m_filePath.isEmpty())
        return false;
    // The text is made here, a snapshot of the manager as it is now; only the write waits
    // for the queue's thread. Sized like the last archive, so the text is not copied as it
    // grows.
    const QByteArray xml = ObjectArchiver::archiveXml(*this, {}, m_archiveSize + m_archiveSize / 8);
    // Sizes the next save: after an archive of 8000 bytes the next text starts with room for 9000.
    m_archiveSize = xml.size();
    ArchiveWriteQueue::shared().write(m_filePath, xml);
    // True means the text was handed to the queue, not that it has reached the disk;
    // waitForWrites() is the way to wait for that.
    return true;
}

// The map holds the same record objects, not copies, so it should be archived before they change
// again.
QVariantMap CourseManager::mappingForArchive() const
{
    QVariantMap mapping;
    for (auto it = m_additions.cbegin(); it != m_additions.cend(); ++it)
        mapping.insert(it.key(), QVariant::fromValue(it.value()));
    return mapping;
}

void CourseManager::setMappingFromArchive(const QVariantMap &mapping)
{
    // The archive replaces the current records rather than being merged into them.
    m_additions.clear();
    const ModelClass *cls = ModelClass::of<CourseAdditionalInfoModel>();
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        CourseAdditionalInfoModel::Ptr record = it.value().value<CourseAdditionalInfoModel::Ptr>();
        // Read from an archive the records arrive as dictionaries.
        if (!record && it.value().metaType().id() == QMetaType::QVariantMap)
            record = std::dynamic_pointer_cast<CourseAdditionalInfoModel>(
                ObjectArchiver::unarchiveModel(it.value().toMap(), cls));
        // Keys are normalised again on the way in. If an archive holds both "012" and "12", they
        // become the one key "12", and the later in map order, "12", wins. Entries that yield no
        // record are left out.
        if (record)
            m_additions.insert(CourseIds::key(it.key()), record);
    }
}

CourseAdditionalInfoModel::Ptr CourseManager::additionOfCourseId(const QVariant &courseId)
{
    // The reference points into the map, so a record created below is stored at once. Asking about
    // an unknown course therefore adds an empty record, which the next save writes; the result is
    // never null.
    CourseAdditionalInfoModel::Ptr &record = m_additions[CourseIds::key(courseId)];
    if (!record)
        record = CourseAdditionalInfoModel::create();
    return record;
}

void CourseManager::learningCourseWare(const CourseWareModel::Ptr &courseWare, const CourseModel::Ptr &course)
{
    if (!course)
        return;
    // A null courseware is stored as it is, which forgets the last one opened.
    additionOfCourseId(course->course_id)->lastCourseWare = courseWare;
    saveToFile();
}

void CourseManager::enterExam(const QVariant &exam, const CourseModel::Ptr &course)
{
    if (!course)
        return;
    // Any valid, non-null value sets the flag, whatever it contains; a missing one clears it
    // again.
    additionOfCourseId(course->course_id)->examined = exam.isValid() && !exam.isNull();
    saveToFile();
}

void CourseManager::clearCourseAdditionalCache(const QVariant &courseId)
{
    // Removes the entries altogether, so the getters return their defaults, 0 seconds and page 1.
    // clearIndexOfCourse() writes zeros instead.
    additionOfCourseId(courseId)->clearCourseCache();
    saveToFile();
}

void CourseManager::clearIndexOfCourse(const CourseModel::Ptr &course)
{
    if (!course)
        return;
    const CourseAdditionalInfoModel::Ptr record = additionOfCourseId(course->course_id);
    record->lastCourseWare.reset();
    // Only nodes the course lists now are reset; entries of other nodes stay in the record.
    for (const CourseWareModel::Ptr &courseWare : course->courseWaresInOrder()) {
        switch (courseWare->courseware_type) {
        case CourseWareModel::Video:
        case CourseWareModel::Audio:
            record->setVidoPlayedSeconds(0, 0, courseWare->node_id);
            break;
        case CourseWareModel::Pdf:
            // A stored 0 is read back as 0, whereas a node without an entry reads as 1.
            record->setPdfReadIndex(0, courseWare->node_id);
            break;
        default:
            break;
        }
    }
    saveToFile();
}

// Adds each node once, however often it is reported. Nothing is saved here.
void CourseManager::coursewareFinishedWithNodeId(const QString &nodeId)
{
    if (!courseWareDone.contains(nodeId))
        courseWareDone.append(nodeId);
}

bool CourseManager::isCoursewareFinished(const QString &nodeId) const
{
    return courseWareDone.contains(nodeId);
}

void CourseManager::fetchCoursesWithStatuss(const QVariantList &statuses, const QString &typeCode, Success onSucc,
                                             Error onError)
{
    auto request = CourseListReqInfo::create();
    request->status = statuses;
    request->course_type_code = typeCode;
    send(request, std::move(onSucc), std::move(onError));
}

QVariantList CourseManager::fetchCoursesShouldLearnWithType(const QString &typeCode, Success onSucc, Error onError)
{
    // Also returned to the caller right away, before any answer, in the form
    // loadMoreCourseWithType() takes for the following pages.
    const QVariantList statuses{qint64(0), qint64(1)};
    // Marked by the manager that asked: an answer arriving after its user left touches no
    // other user's lists.
    const std::weak_ptr<CourseManager> asker = weak_from_this();
    fetchCoursesWithStatuss(
        statuses, typeCode,
        [asker, onSucc](RequestOperation *operation, const ResponseObject &answer) {
            // If the manager is gone, only the marking is skipped; onSucc still gets the answer.
            if (const auto manager = asker.lock()) {
                for (const CourseModel::Ptr &course : answer.listOf<CourseModel>()) {
                    if (manager->isCourseDownloaded(course))
                        course->downloadState = CourseModel::Downloaded;
                }
            }
            if (onSucc)
                onSucc(operation, answer);
        },
        std::move(onError));
    return statuses;
}

void CourseManager::loadMoreCourseWithType(const QString &typeCode, const QVariant &lastItemId,
                                           const QVariantList &statuses, Success onSucc, Error onError)
{
    auto request = CourseListReqInfo::create();
    // This list continues after the last item shown, not by page number. An unreadable id is sent
    // as 0.
    request->last_item_id = integerOf(lastItemId);
    request->course_type_code = typeCode;
    request->status = statuses;
    send(request, std::move(onSucc), std::move(onError));
}

QVariantList CourseManager::fetchCoursesAlreadyLearnWithType(const QString &typeCode, Success onSucc, Error onError)
{
    auto request = CoursesLearnedReqInfo::create();
    request->page = 1;
    request->course_type_code = typeCode;
    send(request, std::move(onSucc), std::move(onError));
    // The learned request itself carries no status; this list only tells the caller which status
    // the courses stand for.
    return {qint64(2)};
}

void CourseManager::loadMoreCourseAlreadyLearnWithType(const QString &typeCode, const QVariant &page, Success onSucc,
                                                       Error onError)
{
    auto request = CoursesLearnedReqInfo::create();
    // Unlike the other lists, the learned one is fetched by page number, and
    // fetchCoursesAlreadyLearnWithType() starts it at 1.
    request->page = integerOf(page);
    request->course_type_code = typeCode;
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::fetchCoursesCollectedWithType(const QString &typeCode, Success onSucc, Error onError)
{
    auto request = CoursesCollectionReqInfo::create();
    request->course_type_code = typeCode;
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::loadMoreCourseCollectedWithType(const QString &typeCode, const QVariant &lastItemId,
                                                    Success onSucc, Error onError)
{
    auto request = CoursesCollectionReqInfo::create();
    request->last_item_id = integerOf(lastItemId);
    request->course_type_code = typeCode;
    send(request, std::move(onSucc), std::move(onError));
}

// Keeps the flag on the course and on its share data equal; collecting, removing and undoing
// either all pass through here. The course must not be null, which the callers check.
void CourseManager::setFavourite(const CourseModel::Ptr &course, bool favourite)
{
    course->setIs_favor(favourite);
    course->createShareData()->is_favor = favourite;
}

void CourseManager::collectCourse(const CourseModel::Ptr &course, Success onSucc, Error onError)
{
    if (!course)
        return;
    // Set before the request goes out, so the screen can show it at once; the error block takes it
    // back.
    setFavourite(course, true);
    auto request = CourseCollectReqInfo::create();
    request->course_id = CourseIds::text(course->course_id);
    request->setSuccBlock(std::move(onSucc));
    // Captures the course but not the manager, so the undo works even after the manager has been
    // dropped.
    request->setErrorBlock([course, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        setFavourite(course, false);
        if (onError)
            onError(operation, error);
    });
    request->start();
}

void CourseManager::deleteCollectCourse(const CourseModel::Ptr &course, Success onSucc, Error onError)
{
    if (!course)
        return;
    setFavourite(course, false);
    auto request = CourseDeleteCollectionReqInfo::create();
    // The removal request takes a list of ids, here with a single entry.
    request->course_id = {CourseIds::text(course->course_id)};
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock([course, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        setFavourite(course, true);
        if (onError)
            onError(operation, error);
    });
    request->start();
}

void CourseManager::fetchCourseInfoWithId(const QVariant &courseId, Success onSucc, Error onError)
{
    const CourseModel::Ptr downloaded = downloadedCourseForCourseid(courseId);
    // The local copy answers only when the network is unreachable; online, the server is asked
    // even for a downloaded course.
    if (downloaded && !AppConfig::sharedConfig()->isReachAble()) {
        // Runs before this function returns and with a null operation, so onSucc must not rely on
        // either a later call or an operation.
        if (onSucc)
            onSucc(nullptr, ResponseObject::fromModel(downloaded));
        return;
    }
    auto request = CourseDetailReqInfo::create();
    request->course_id = CourseIds::text(courseId);
    request->setUseCache(false);
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::fetchCourseResourceWithNodeID(const QString &nodeId, Success onSucc, Error onError)
{
    auto request = CourseNodeResourceReqInfo::create();
    request->node_id = nodeId;
    request->setUseCache(false);
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::fetchCourseScheduleListOnSuc(Success onSucc, Error onError)
{
    send(TrainingCourseReqInfo::create(), std::move(onSucc), std::move(onError));
}

void CourseManager::markReadCourseid(const QVariant &courseId, const QString &nodeId, Success onSucc, Error onError)
{
    auto request = ChapterReadReqInfo::create();
    request->course_id = CourseIds::text(courseId);
    request->node_id = nodeId;
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::fetchCourseUpdateInfo(const QVariantList &courseIds, Success onSucc, Error onError)
{
    auto request = CourseUpdateInfoReqInfo::create();
    request->courseIds = courseIds;
    send(request, std::move(onSucc), std::move(onError));
}

void CourseManager::fetchCourseResWith(const CourseModel::Ptr &course, Success onSucc, Error onError)
{
    auto request = CourseToDownReqInfo::create();
    request->course_id = course ? course->course_id : QVariant();
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const auto listing = answer.as<CourseToDownResInfo>();
        CourseModel::Ptr info = listing ? listing->course_info : nullptr;
        if (info) {
            // The chapters arrive beside the course, in course_data. They replace whatever list
            // course_info carried, so the caller receives one complete course.
            info->arrCourseChapter.clear();
            for (const ChapterDownloadModel::Ptr &chapter : listing->course_data)
                info->arrCourseChapter.append(chapter);
        }
        // An answer without a course still counts as a success, with an empty object, so the
        // caller has to test what it gets.
        if (onSucc)
            onSucc(operation, info ? ResponseObject::fromModel(info) : ResponseObject());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

bool CourseManager::isDownloading() const
{
    return !activelyDownloadingCourses().isEmpty();
}

// Returns a list of its own, so a caller can change arrCoursesDownloading while walking through
// it. Paused records are left out.
QList<CourseModel::Ptr> CourseManager::activelyDownloadingCourses() const
{
    QList<CourseModel::Ptr> active;
    for (const CourseModel::Ptr &course : arrCoursesDownloading) {
        if (course && course->downloadState == CourseModel::Downloading)
            active.append(course);
    }
    return active;
}

bool CourseManager::isCourseDownloaded(const CourseModel::Ptr &course) const
{
    return course && downloadedCourseForCourseid(course->course_id);
}

bool CourseManager::isCourseDownloading(const CourseModel::Ptr &course) const
{
    return course && downloadingCourseForCourseid(course->course_id);
}

bool CourseManager::isCourseDownloadingPause(const CourseModel::Ptr &course) const
{
    // Judges by the first record with this id, whereas isCourseDownloadingDownload() looks through
    // all of them.
    const CourseModel::Ptr found = course ? downloadingCourseForCourseid(course->course_id) : nullptr;
    return found && found->downloadState == CourseModel::Paused;
}

bool CourseManager::isCourseDownloadingDownload(const CourseModel::Ptr &course) const
{
    if (!course)
        return false;
    for (const CourseModel::Ptr &record : arrCoursesDownloading) {
        if (record && CourseIds::same(record->course_id, course->course_id)
            && record->downloadState == CourseModel::Downloading)
            return true;
    }
    return false;
}

// An update is a state of the already downloaded record, so the downloaded list is searched, not
// the downloading one.
bool CourseManager::isCourseUpdateing(const QVariant &courseId) const
{
    for (const CourseModel::Ptr &record : arrCoursesDownloaded) {
        if (record && CourseIds::same(record->course_id, courseId) && record->downloadState == CourseModel::Updating)
            return true;
    }
    return false;
}

bool CourseManager::ifCourseInLocal(const CourseModel::Ptr &course) const
{
    return isCourseDownloading(course) || isCourseDownloaded(course);
}

bool CourseManager::existInDownload(const QVariant &courseId) const
{
    // This list holds bare ids rather than course records, so it is searched separately.
    for (const QVariant &id : arrCoursesDownload) {
        if (CourseIds::same(id, courseId))
            return true;
    }
    return false;
}

// Null for an unknown course and also for a missing id, since CourseIds::same() matches no empty
// ids. The record returned is the one in the list, so changes to it show there too.
CourseModel::Ptr CourseManager::downloadedCourseForCourseid(const QVariant &courseId) const
{
    for (const CourseModel::Ptr &record : arrCoursesDownloaded) {
        if (record && CourseIds::same(record->course_id, courseId))
            return record;
    }
    return nullptr;
}

CourseModel::Ptr CourseManager::downloadingCourseForCourseid(const QVariant &courseId) const
{
    for (const CourseModel::Ptr &record : arrCoursesDownloading) {
        if (record && CourseIds::same(record->course_id, courseId))
            return record;
    }
    return nullptr;
}

CourseWareModel::Ptr CourseManager::courseWareInDownloadedCourseForCourseId(const QVariant &courseId,
                                                                           const QString &nodeId) const
{
    const CourseModel::Ptr course = downloadedCourseForCourseid(courseId);
    if (!course)
        return nullptr;
    for (const CourseWareModel::Ptr &courseWare : course->courseWaresInOrder()) {
        // Node ids are compared as exact text, so "012" and "12" are different nodes here,
        // although they would be the same course.
        if (courseWare->node_id == nodeId)
            return courseWare;
    }
    return nullptr;
}

QString CourseManager::newestLocalCourseVersion(const QVariant &courseId) const
{
    const CourseModel::Ptr course = downloadedCourseForCourseid(courseId);
    // An empty text means the course is not downloaded.
    return course ? course->course_version : QString();
}

QString CourseManager::newestDownloadingVersion(const QVariant &courseId) const
{
    const CourseModel::Ptr course = downloadingCourseForCourseid(courseId);
    return course ? course->course_version : QString();
}

bool CourseManager::isRemoteCourseNeedToUpdate(const CourseModel::Ptr &remote) const
{
    // A course with pack_status 0 is never offered as an update, whatever its version.
    if (!remote || remote->pack_status == 0)
        return false;
    const CourseModel::Ptr local = downloadedCourseForCourseid(remote->course_id);
    if (!local)
        return false;
    const qint64 version = CourseVersion::integerValue(remote->course_version);
    const CourseModel::Ptr downloading = downloadingCourseForCourseid(remote->course_id);
    const qint64 downloadingVersion = downloading ? CourseVersion::integerValue(downloading->course_version) : 0;
    // The remote version must beat both the local one and the one being fetched, so a running
    // update is not offered twice. With 3 on the device and 5 downloading, 5 gives false and 6
    // gives true; without a download the second value is 0.
    return version > CourseVersion::integerValue(local->course_version) && version > downloadingVersion;
}
