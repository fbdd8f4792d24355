/*
 * Keeps the plans of the logged-in user in memory, in their file and in the reminder scheduler.
 * Adding, updating or removing a plan changes the list and the map, adjusts the reminder and then
 * saves. A sync sends copies of the unsent plans, marks records unchanged since then as received,
 * fetches and merges the service's list, and only then lets sent deletions leave their queue.
 * Answers arrive later, so the callbacks hold the store weakly and compare it with the shared slot
 * before touching it. Plans are matched by identifier, not by record.
 */
#include "report/data/PlansManager.h"

#include "platform/AppScoped.h"
#include "core/model/ArchiveWriteQueue.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/NotificationCenter.h"
#include "report/data/AddReminderReqInfo.h"
#include "report/data/DeleteReminderReqInfo.h"
#include "report/data/ReminderListReqInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

LUMORA_REGISTER_MODEL(PlansManager)

namespace {

std::shared_ptr<PlansManager> &plansSlot()
{
    return appScopedSlot<std::shared_ptr<PlansManager>>();
}

// Replaces the shared store at login and drops it at logout. The store itself comes and
// goes, so the registration belongs to the class: one observer for the process.
class PlansLoginObserver final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state) override
    {
        if (state == Login) {
            // The drop comes first: sharePlansManager loads only into an empty slot and would
            // otherwise return the previous user's store.
            PlansManager::dropShared();
            PlansManager::sharePlansManager();
        } else if (state == Logout) {
            PlansManager::dropShared();
        }
    }
};

void registerPlansLoginObserver()
{
    static PlansLoginObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
}

qsizetype indexOfSamePlan(const QList<PlanModel::Ptr> &plans, const PlanModel *plan)
{
    if (!plan)
        return -1;
    for (qsizetype i = 0; i < plans.size(); ++i) {
        if (plans.at(i) && plans.at(i)->isEqual(plan))
            return i;
    }
    return -1;
}

// What a plan looked like when it went up: a later change makes it differ.
bool sameAsSent(const PlanModel &plan, const PlanModel &sent)
{
    // The title is not compared, so a change of title alone does not count as a difference.
    return plan.fireDate == sent.fireDate && plan.status == sent.status && plan.courseIdText() == sent.courseIdText();
}

} // namespace

PlansManager::PlansManager() = default;
PlansManager::~PlansManager() = default;

QDateTime PlansManager::now()
{
    return LocalNotificationScheduler::now();
}

std::shared_ptr<PlansManager> PlansManager::sharePlansManager()
{
    auto &slot = plansSlot();
    if (!slot) {
        const UserModel::Ptr user = UserModel::currentUser();
        if (!user)
            return nullptr;
        slot = loadFromFile(user->userResPath(kFileName));
        registerPlansLoginObserver();
    }
    return slot;
}

std::shared_ptr<PlansManager> PlansManager::existingManager()
{
    return plansSlot();
}

void PlansManager::dropShared()
{
    plansSlot().reset();
}

std::shared_ptr<PlansManager> PlansManager::loadFromFile(const QString &path)
{
    auto manager = std::make_shared<PlansManager>();
    // A save of this file may still be on its way to the disk.
    ArchiveWriteQueue::shared().waitForWrites();
    if (const auto archive = ObjectArchiver::readFile(path))
        ObjectArchiver::unarchive(*archive, *manager);
    manager->m_filePath = path;
    manager->restoreAfterLoading();
    return manager;
}

QVariantMap PlansManager::mappingForArchive() const
{
    // A record the list holds too is written once, in the list; the map names it by its
    // identifier, and loading shares the list's record again.
    QSet<const PlanModel *> listed;
    listed.reserve(arrPlans.size());
    for (const PlanModel::Ptr &plan : arrPlans)
        listed.insert(plan.get());
    QVariantMap mapping;
    for (auto it = planMapping.cbegin(); it != planMapping.cend(); ++it) {
        // Compared by record, not by identifier: a separate record with the same identifier as a
        // listed one is written in full, so its differences are kept.
        if (listed.contains(it.value().get()))
            mapping.insert(it.key(), it.value()->identifier);
        else
            mapping.insert(it.key(), QVariant::fromValue(it.value()));
    }
    return mapping;
}

void PlansManager::setMappingFromArchive(const QVariantMap &mapping)
{
    planMapping.clear();
    m_sharedInArchive.clear();
    const ModelClass *cls = ModelClass::of<PlanModel>();
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        if (it.value().metaType().id() == QMetaType::QString) {
            // The list may not have been read yet at this point, so the name is only kept;
            // restoreAfterLoading looks up the record.
            m_sharedInArchive.insert(it.key(), it.value().toString());
            continue;
        }
        PlanModel::Ptr plan = it.value().value<PlanModel::Ptr>();
        if (!plan && it.value().metaType().id() == QMetaType::QVariantMap)
            plan = std::dynamic_pointer_cast<PlanModel>(ObjectArchiver::unarchiveModel(it.value().toMap(), cls));
        if (plan)
            planMapping.insert(it.key(), plan);
    }
}

void PlansManager::restoreAfterLoading()
{
    // Nulls go first, since the loops below and methods such as planOfCourseId read list entries
    // without a check.
    arrPlans.removeAll(nullptr);
    toBeDeletedPlans.removeAll(nullptr);
    // Sharing the record matters: a change made through the map is then a change in the list as
    // well. A name that matches no listed plan is dropped.
    for (auto it = m_sharedInArchive.cbegin(); it != m_sharedInArchive.cend(); ++it) {
        for (const PlanModel::Ptr &plan : std::as_const(arrPlans)) {
            if (plan->identifier == it.value()) {
                planMapping.insert(it.key(), plan);
                break;
            }
        }
    }
    m_sharedInArchive.clear();
    for (const PlanModel::Ptr &plan : std::as_const(arrPlans)) {
        if (plan->status != PlanModel::Active)
            continue;
        // schedulePlan adds a reminder without looking for an earlier one, so cancelling first
        // keeps the plan to one.
        cancelScheduledPlan(plan);
        schedulePlan(plan);
    }
}

void PlansManager::addPlanChangeNotificationObserver(QObject *observer, std::function<void()> handler)
{
    NotificationCenter::defaultCenter()->observe(observer, PlanChangeNotificationKey,
                                                 [handler = std::move(handler)](const auto &) {
                                                     if (handler)
                                                         handler();
                                                 });
}

void PlansManager::removePlanChangeNotificationObserver(QObject *observer)
{
    NotificationCenter::defaultCenter()->removeObserver(observer, PlanChangeNotificationKey);
}

void PlansManager::postPlanChangeNotification()
{
    NotificationCenter::defaultCenter()->post(PlanChangeNotificationKey);
}

void PlansManager::addPlan(const PlanModel::Ptr &plan)
{
    // A plan already in the list is left untouched, even if the new record differs; changes go
    // through updatePlan.
    if (!plan || plan->status != PlanModel::Active || indexOfSamePlan(arrPlans, plan.get()) >= 0)
        return;
    arrPlans.append(plan);
    planMapping.insert(plan->identifier, plan);
    schedulePlan(plan);
    saveToFile();
}

// Replaces, adds or deletes by the plan's status and place in the list. An unlisted active plan
// goes through addPlan; a listed active one replaces the old record; one with status 1 leaves the
// list and the map without entering the deletion queue, unlike in removePlan.
void PlansManager::updatePlan(const PlanModel::Ptr &plan)
{
    if (!plan)
        return;
    const qsizetype index = indexOfSamePlan(arrPlans, plan.get());
    if (index < 0 && plan->status == PlanModel::Active) {
        // A plan back from the expired (a snoozed reminder) may still have its old reminder.
        cancelScheduledPlan(plan);
        addPlan(plan);
        return;
    }
    // The reminder is found by identifier, so the one made for a record being replaced is
    // cancelled too.
    cancelScheduledPlan(plan);
    if (plan->status == PlanModel::Deleted) {
        if (index >= 0)
            arrPlans.removeAt(index);
        planMapping.remove(plan->identifier);
    } else {
        schedulePlan(plan);
        arrPlans[index] = plan;
    }
    saveToFile();
}

// Takes the plan out of the list and map but keeps it in the deletion queue, from which the next
// sync sends it. The status is left as the caller set it, and it matters: after an upload only
// entries with status 1 leave the queue.
void PlansManager::removePlan(const PlanModel::Ptr &plan)
{
    if (!plan)
        return;
    const qsizetype index = indexOfSamePlan(arrPlans, plan.get());
    if (index >= 0)
        arrPlans.removeAt(index);
    planMapping.remove(plan->identifier);
    if (indexOfSamePlan(toBeDeletedPlans, plan.get()) < 0)
        toBeDeletedPlans.append(plan);
    cancelScheduledPlan(plan);
    saveToFile();
}

PlanModel::Ptr PlansManager::planWithIdentifier(const QString &identifier) const
{
    return planMapping.value(identifier);
}

PlanModel::Ptr PlansManager::planAtIndex(qsizetype index) const
{
    return index >= 0 && index < arrPlans.size() ? arrPlans.at(index) : nullptr;
}

qsizetype PlansManager::indexOfPlan(const PlanModel::Ptr &plan) const
{
    return indexOfSamePlan(arrPlans, plan.get());
}

void PlansManager::sortedByFireDate()
{
    // Stable, so plans of the same minute keep their order in the list.
    std::stable_sort(arrPlans.begin(), arrPlans.end(),
                     [](const PlanModel::Ptr &a, const PlanModel::Ptr &b) { return a->fireDate < b->fireDate; });
}

void PlansManager::deleteExpiredPlans()
{
    const QDateTime current = now();
    arrPlans.removeIf([&current](const PlanModel::Ptr &plan) {
        // The comparison is strict, with the clock read once for the whole list: a plan for 09:30
        // stays at 09:30:00 and goes at 09:30:01.
        return plan->status == PlanModel::Deleted || plan->fireDate < current;
    });
}

bool PlansManager::isCourseScheduled(const QString &courseId) const
{
    return planOfCourseId(courseId) != nullptr;
}

PlanModel::Ptr PlansManager::planOfCourseId(const QString &courseId) const
{
    for (const PlanModel::Ptr &plan : arrPlans) {
        // Without the first test an empty courseId would match a plan whose course has no id. The
        // text must be plain decimal: "42" finds course 42, "042" does not.
        if (!plan->courseIdText().isEmpty() && plan->courseIdText() == courseId)
            return plan;
    }
    return nullptr;
}

void PlansManager::cancelAllPlans()
{
    // Reminders are found through the plans' identifiers, so they are cancelled before the list is
    // emptied. The map and the deletion queue stay.
    for (const PlanModel::Ptr &plan : std::as_const(arrPlans))
        cancelScheduledPlan(plan);
    arrPlans.clear();
    saveToFile();
}

void PlansManager::schedulePlan(const PlanModel::Ptr &plan)
{
    // Equality passes, so a plan due at this very moment is still scheduled, in keeping with
    // deleteExpiredPlans.
    if (!plan || !plan->fireDate.isValid() || now() > plan->fireDate)
        return;
    LocalNotification reminder;
    reminder.fireDate = plan->fireDate.toLocalTime();
    reminder.followsWallClock = true;
    reminder.alertBody = plan->planTitle;
    reminder.alertAction = QStringLiteral("知道了");
    reminder.applicationIconBadgeNumber = 1;
    reminder.userInfo = {{KPlanIdentifier, plan->identifier}, {kLocalNotiTypeKey, localNotificationType}};
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder);
}

void PlansManager::cancelScheduledPlan(const PlanModel::Ptr &plan)
{
    if (!plan)
        return;
    const QString identifier = plan->identifier;
    LocalNotificationScheduler::shared()->cancelLocalNotifications([&identifier](const LocalNotification &reminder) {
        const auto it = reminder.userInfo.constFind(KPlanIdentifier);
        // A reminder without the key is left alone, so other kinds are not cancelled.
        return it != reminder.userInfo.constEnd() && it->toString() == identifier;
    });
}

QList<LocalNotification> PlansManager::scheduledNotifications() const
{
    return LocalNotificationScheduler::shared()->scheduledLocalNotifications();
}

QList<PlanModel::Ptr> PlansManager::needSynWithServerPlans() const
{
    QList<PlanModel::Ptr> plans;
    for (const PlanModel::Ptr &plan : arrPlans) {
        if (plan->status == PlanModel::Deleted || !plan->isSynWithServer)
            plans.append(plan);
    }
    plans += toBeDeletedPlans;
    return plans;
}

void PlansManager::synPlansWithServer(SyncDone done)
{
    // What goes up is remembered as it was, so that a change made while the upload runs
    // is not marked as received.
    QList<PlanModel::Ptr> sent;
    // The records are shared and may be edited before the answer comes, hence the deep copies.
    for (const PlanModel::Ptr &plan : needSynWithServerPlans())
        sent.append(plan->deepCopy());
    const std::weak_ptr<PlansManager> weak = weak_from_this();
    addReminderWithReminderArray(
        sent,
        [weak, sent, done](RequestOperation *, const ResponseObject &) {
            const auto manager = weak.lock();
            if (manager && manager == plansSlot())
                manager->uploadSucceeded(sent, done);
            else if (done)
                done(false);
        },
        [done](RequestOperation *, const ErrorInfoPtr &) {
            if (done)
                done(false);
        });
}

void PlansManager::uploadSucceeded(const QList<PlanModel::Ptr> &sent, const SyncDone &done)
{
    // These are the live records, chosen again after the upload. If a plan went up for 10:00 and
    // was moved to 11:00 meanwhile, the dates differ and it stays unsent.
    for (const PlanModel::Ptr &plan : needSynWithServerPlans()) {
        const qsizetype index = indexOfSamePlan(sent, plan.get());
        if (index >= 0 && sameAsSent(*plan, *sent.at(index)))
            plan->isSynWithServer = true;
    }
    // Only the deletions that were in this upload may leave the queue.
    QStringList sentDeletions;
    for (const PlanModel::Ptr &plan : sent) {
        // The status tested first is that of the copy: a plan sent as active and deleted during
        // the upload is not collected, so its deletion goes up at the next sync.
        if (plan->status == PlanModel::Deleted && indexOfSamePlan(toBeDeletedPlans, plan.get()) >= 0)
            sentDeletions.append(plan->identifier);
    }
    const std::weak_ptr<PlansManager> weak = weak_from_this();
    getReminderListInBackground(
        true,
        [weak, sentDeletions, done](RequestOperation *, const QList<PlanModel::Ptr> &) {
            // The queue is emptied here because any merge is done before this callback runs.
            // mergeServerPlans needs the queue to recognise plans the service still lists although
            // they are deleted here.
            if (const auto manager = weak.lock(); manager && manager == plansSlot())
                manager->listAfterUploadSucceeded(sentDeletions);
            if (done)
                done(true);
        },
        [done](RequestOperation *, const ErrorInfoPtr &) {
            if (done)
                done(false);
        });
}

void PlansManager::listAfterUploadSucceeded(const QStringList &sentDeletions)
{
    toBeDeletedPlans.removeIf([&sentDeletions](const PlanModel::Ptr &plan) {
        return plan->status == PlanModel::Deleted && sentDeletions.contains(plan->identifier);
    });
    // This save also puts on disk the received marks set in uploadSucceeded.
    saveToFile();
}

void PlansManager::getReminderListInBackground(bool background, ListSuccess onSucc, Error onError)
{
    auto request = ReminderListReqInfo::create();
    request->fetchReminderListInBackground(background);
    const std::weak_ptr<PlansManager> weak = weak_from_this();
    // Counting starts at 1, above the initial 0 of m_newestListMerged. If list 2 is answered
    // before list 1, list 2 is merged and list 1 fails the test below, though onSucc still gets
    // its plans.
    const quint64 sent = ++m_listsSent;
    request->setSuccBlock([weak, onSucc, sent](RequestOperation *operation, const ResponseObject &answer) {
        const auto manager = weak.lock();
        // A list that arrives for a store already dropped (logout) belongs to nobody now.
        if (!manager || manager != plansSlot())
            return;
        const QList<PlanModel::Ptr> serverPlans = answer.listOf<PlanModel>();
        if (sent > manager->m_newestListMerged) {
            manager->m_newestListMerged = sent;
            manager->mergeServerPlans(serverPlans);
        }
        if (onSucc)
            onSucc(operation, serverPlans);
    });
    request->setErrorBlock(onError);
    request->start();
}

// Brings the service's list into the local one. Queued deletions are skipped; plans not in the
// list are added, or cleared away if deleted, through updatePlan.
void PlansManager::mergeServerPlans(const QList<PlanModel::Ptr> &serverPlans)
{
    for (const PlanModel::Ptr &server : serverPlans) {
        if (!server || indexOfSamePlan(toBeDeletedPlans, server.get()) >= 0)
            continue;
        const qsizetype index = indexOfSamePlan(arrPlans, server.get());
        if (index >= 0) {
            const PlanModel::Ptr &local = arrPlans.at(index);
            // Only the status of a pushed plan is taken over; for a personal plan the local status
            // stands. The date is kept in either case, so a local change of it survives.
            if (local->type == PlanModel::Pushed && local->status != server->status) {
                local->status = server->status;
                // A pushed plan the service withdrew must not remind any more.
                if (local->status == PlanModel::Deleted)
                    cancelScheduledPlan(local);
            }
            // A local change the service has not got yet stays to be sent.
            if (!local->isSynWithServer && sameAsSent(*local, *server))
                local->isSynWithServer = true;
            continue;
        }
        // Set before updatePlan, which saves: the plan came from the service and must not be sent
        // back as a change.
        server->isSynWithServer = true;
        updatePlan(server);
    }
    // Last, because the loop may have marked listed plans as deleted or added plans whose minute
    // is past.
    deleteExpiredPlans();
}

void PlansManager::addReminderWithReminderArray(const QList<PlanModel::Ptr> &reminders, Success onSucc, Error onError)
{
    auto request = AddReminderReqInfo::create();
    request->setReminders(reminders);
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void PlansManager::deleteReminderWithAlarmID(const QString &alarmId, Success onSucc, Error onError)
{
    auto request = DeleteReminderReqInfo::create();
    request->alarmId = alarmId;
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

QByteArray PlansManager::archiveText() const
{
    // A plan's course is only its id and name, which the plan keeps itself and gives back to
    // its course when it is read: the course record stays out of the file.
    static const ObjectArchiver::Options options{{QStringLiteral("course")}};
    QByteArray text = ObjectArchiver::archiveXml(*this, options, m_lastArchiveSize);
    m_lastArchiveSize = text.size();
    return text;
}

bool PlansManager::saveToFile() const
{
    if (m_filePath.isEmpty())
        return false;
    // The text is a snapshot made here; the write itself runs on the archive queue's thread,
    // in order, so the window never waits for the disk.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    ArchiveWriteQueue::shared().write(m_filePath, archiveText());
    return true;
}
