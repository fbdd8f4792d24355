/*
 * Collects online seconds per local day, keeps them in a file in the current user's folder and
 * uploads them. The shared instance is loaded on first use and replaced when a login or logout is
 * reported. An upload sends a snapshot of whole seconds; on success that snapshot is subtracted
 * from the table, so time added during the request is kept. A failure leaves the table and
 * lastSendDate as they were, so another try on the same day is possible.
 */
#include "report/data/LoginStatisticsManager.h"

#include "platform/AppScoped.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "platform/VXProgressHUD.h"
#include "report/data/LoginStatisticsReqInfo.h"

#include <cmath>

LUMORA_REGISTER_MODEL(LoginStatisticsManager)

namespace {

std::shared_ptr<LoginStatisticsManager> &statisticsManagerSlot()
{
    return appScopedSlot<std::shared_ptr<LoginStatisticsManager>>();
}

std::function<QDateTime()> &clockSlot()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// ISO order makes the map's key order the date order, so uploads list the oldest day first.
QString dayKey(const QDateTime &moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

LoginStatisticsManager::LoginStatisticsManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

LoginStatisticsManager::~LoginStatisticsManager() = default;

// An empty function brings back the system clock, because now() tests the slot before calling it.
void LoginStatisticsManager::setClock(std::function<QDateTime()> clock)
{
    clockSlot() = std::move(clock);
}

QDateTime LoginStatisticsManager::now()
{
    return clockSlot() ? clockSlot()() : QDateTime::currentDateTime();
}

QString LoginStatisticsManager::filePath()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user ? user->userResPath(kFileName) : QString();
}

std::shared_ptr<LoginStatisticsManager> LoginStatisticsManager::shareManager()
{
    auto &slot = statisticsManagerSlot();
    if (!slot) {
        slot = std::make_shared<LoginStatisticsManager>();
        const QString path = filePath();
        if (!path.isEmpty()) {
            if (const auto archive = ObjectArchiver::readFile(path))
                ObjectArchiver::unarchive(*archive, *slot);
        }
    }
    return slot;
}

void LoginStatisticsManager::dropShared()
{
    statisticsManagerSlot().reset();
}

// The path is looked up at each write; with no current user nothing is written and the result is
// false.
bool LoginStatisticsManager::writeToFile() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return false;
    return ObjectArchiver::archiveToFile(path, ObjectArchiver::archive(*this));
}

void LoginStatisticsManager::addOnlineSeconds(double seconds, const QDateTime &end)
{
    // Written as a negation so that NaN is turned away together with zero and negative periods.
    if (!(seconds > 0))
        return;
    const QString key = dayKey(end);
    // The stored total loses its fraction before the new period is added.
    const double previous = std::trunc(statistics.value(key).toDouble());
    // For example, 59.8 stored plus 30.5 new gives 59 + 30.5 = 89.5. A day not yet in the map
    // counts as 0.
    statistics.insert(key, previous + seconds);
    writeToFile();
}

void LoginStatisticsManager::uploadStatistics(const BaseRequestInfo::SuccessBlock &onSucc,
                                              const BaseRequestInfo::ErrorBlock &onError)
{
    // When a guard returns early, neither callback is called.
    if (statistics.isEmpty() || m_uploading)
        return;
    const QDateTime current = now();
    // Compares local calendar dates, not 24 hours: after a success at 23:50 the next upload may go
    // at 00:10.
    if (lastSendDate.isValid() && lastSendDate.toLocalTime().date() == current.toLocalTime().date())
        return;

    QList<LoginStatisticsItem::Ptr> items;
    QVariantMap sent;
    for (auto it = statistics.cbegin(); it != statistics.cend(); ++it) {
        auto item = LoginStatisticsItem::create();
        item->statistics_date = it.key();
        item->online_time = qint64(std::trunc(it.value().toDouble()));
        items.append(item);
        // Keeps the truncated number that is sent, such as 89 for 89.5, so that exactly this
        // amount is subtracted later.
        sent.insert(it.key(), item->online_time);
    }
    auto request = LoginStatisticsReqInfo::create();
    request->setStatistics(items);
    // A weak pointer, because a logout can drop the manager while the request runs; the caller's
    // callbacks are still called then.
    const std::weak_ptr<LoginStatisticsManager> weak = weak_from_this();
    request->setSuccBlock([weak, sent, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (const auto manager = weak.lock())
            manager->uploadSucceeded(sent);
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock([weak, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (const auto manager = weak.lock())
            manager->m_uploading = false;
        if (onError)
            onError(operation, error);
        else
            VXProgressHUD::showErrorWithStatus(error->message);
    });
    // Set before start, so that an answer delivered during start could clear the flag and not have
    // it set again afterwards.
    m_uploading = true;
    request->start();
}

void LoginStatisticsManager::uploadSucceeded(const QVariantMap &sent)
{
    m_uploading = false;
    // What was sent leaves the table; time recorded meanwhile stays for the next upload.
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        // With 89 sent and 30 seconds added meanwhile, 119 - 89 leaves 30 for the next upload. A
        // rest below one second is removed with its day.
        const double left = statistics.value(it.key()).toDouble() - it.value().toDouble();
        if (left >= 1)
            statistics.insert(it.key(), left);
        else
            statistics.remove(it.key());
    }
    // Set before the write, so that the file holds the reduced table and the send date together.
    lastSendDate = now();
    writeToFile();
}

void LoginStatisticsManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // Instances other than the shared one ignore user changes.
    if (statisticsManagerSlot().get() != this)
        return;
    if (state == Login) {
        // This may delete the object whose method is running, so no member may be touched
        // afterwards; both calls are static. The reload then reads the new user's file.
        dropShared();
        shareManager();
    } else if (state == Logout) {
        dropShared();
    }
}
