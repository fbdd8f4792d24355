#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "report/data/PlanModel.h"

#include <QDateTime>
#include <QHash>
#include <QVariantMap>

#include <functional>

class QObject;
struct LocalNotification;

// The logged-in user's learning plans: the list shown to the user, every plan by identifier,
// and the deletions the training service has not yet confirmed. Kept in "plans.plist" in the
// user's folder, written at every change; each active plan whose minute is not past is a
// reminder of kind 1 in the app's scheduler. Synchronised with the service by uploading what
// changed and merging the service's list.
//
// One store per logged-in user, in one process-wide slot: made from the user's file on first
// use or at login, dropped at logout. Used on the main thread only.
class PlansManager : public BaseModel, public std::enable_shared_from_this<PlansManager>
{
    Q_GADGET
    LUMORA_MODEL(PlansManager)
    Q_PROPERTY(QList<PlanModel::Ptr> arrPlans MEMBER arrPlans)
    Q_PROPERTY(QVariantMap planMapping READ mappingForArchive WRITE setMappingFromArchive)
    Q_PROPERTY(QList<PlanModel::Ptr> toBeDeletedPlans MEMBER toBeDeletedPlans)

public:
    using ListSuccess = std::function<void(RequestOperation *, const QList<PlanModel::Ptr> &)>;
    using Success = BaseRequestInfo::SuccessBlock;
    using Error = BaseRequestInfo::ErrorBlock;

    static inline const QString kFileName = QStringLiteral("plans.plist");
    static inline const QString PlanChangeNotificationKey = QStringLiteral("PlanChangeNotificationKey");
    static inline const QString KPlanIdentifier = QStringLiteral("KPlanIdentifier");
    static inline const QString kLocalNotiTypeKey = QStringLiteral("kLocalNotiTypeKey");

    // The plans shown, in insertion order (the list screen sorts them).
    QList<PlanModel::Ptr> arrPlans;
    // Identifier → every plan added and neither removed nor updated to status 1; plans
    // dropped from the list as expired stay here.
    QHash<QString, PlanModel::Ptr> planMapping;
    // Plans the user deleted whose deletion the service has not yet confirmed.
    QList<PlanModel::Ptr> toBeDeletedPlans;
    // The value of "kLocalNotiTypeKey" in the reminders of this store.
    qint64 localNotificationType = 1;

    PlansManager();
    ~PlansManager() override;

    // The current user's store, loaded from their folder on first use (empty when the file is
    // missing or unreadable); none without a logged-in user.
    static std::shared_ptr<PlansManager> sharePlansManager();
    // The store when one is loaded; never loads one.
    static std::shared_ptr<PlansManager> existingManager();
    // Drops the shared store without writing it: every change is on disk already.
    static void dropShared();
    // The store of the file at `path`, with its reminders scheduled again.
    static std::shared_ptr<PlansManager> loadFromFile(const QString &path);

    static void addPlanChangeNotificationObserver(QObject *observer, std::function<void()> handler);
    static void removePlanChangeNotificationObserver(QObject *observer);
    static void postPlanChangeNotification();

    void addPlan(const PlanModel::Ptr &plan);
    void updatePlan(const PlanModel::Ptr &plan);
    void removePlan(const PlanModel::Ptr &plan);
    PlanModel::Ptr planWithIdentifier(const QString &identifier) const;
    PlanModel::Ptr planAtIndex(qsizetype index) const;
    qsizetype indexOfPlan(const PlanModel::Ptr &plan) const;
    qsizetype countOfPlan() const { return arrPlans.size(); }
    void sortedByFireDate();
    // Drops from the list the deleted plans and those whose minute has passed; the map keeps
    // them, reminders and file are untouched.
    void deleteExpiredPlans();
    bool isCourseScheduled(const QString &courseId) const;
    PlanModel::Ptr planOfCourseId(const QString &courseId) const;
    void cancelAllPlans();

    void schedulePlan(const PlanModel::Ptr &plan);
    void cancelScheduledPlan(const PlanModel::Ptr &plan);
    QList<LocalNotification> scheduledNotifications() const;

    // The plans the service has not received: deleted or changed plans of the list, then the
    // deletion queue.
    QList<PlanModel::Ptr> needSynWithServerPlans() const;
    // Uploads what changed, then fetches and merges the list. Failures are silent; what was
    // not confirmed goes up again at the next sync. `done`, when given, learns how it ended.
    using SyncDone = std::function<void(bool ok)>;
    void synPlansWithServer(SyncDone done = {});
    void getReminderListInBackground(bool background, ListSuccess onSucc, Error onError);
    void addReminderWithReminderArray(const QList<PlanModel::Ptr> &reminders, Success onSucc, Error onError);
    void deleteReminderWithAlarmID(const QString &alarmId, Success onSucc, Error onError);

    // Writes "plans.plist" into the folder of the user the store belongs to, off the main
    // thread (ArchiveWriteQueue::waitForWrites returns once it is on disk); false for a store
    // of nobody.
    bool saveToFile() const;
    QString filePath() const { return m_filePath; }
    // The archive text saveToFile writes (for measuring the write alone).
    QByteArray archiveText() const;

    // What "now" is for the store: the reminder scheduler's clock.
    static QDateTime now();

private:
    QVariantMap mappingForArchive() const;
    void setMappingFromArchive(const QVariantMap &mapping);
    // After loading: the map shares the list's records, and the reminders of the active plans
    // to come are scheduled again (logout cancels every reminder).
    void restoreAfterLoading();
    void mergeServerPlans(const QList<PlanModel::Ptr> &serverPlans);
    void uploadSucceeded(const QList<PlanModel::Ptr> &sent, const SyncDone &done);
    void listAfterUploadSucceeded(const QStringList &sentDeletions);

    QString m_filePath;
    mutable qsizetype m_lastArchiveSize = 0;
    // Lists are numbered as they are sent: one answered after a newer list was merged holds
    // older plans and is not merged.
    quint64 m_listsSent = 0;
    quint64 m_newestListMerged = 0;
    // While loading: map entries that name a record of the list by its identifier.
    QHash<QString, QString> m_sharedInArchive;
};
