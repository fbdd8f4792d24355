/*
 * Asks the version service for the newest build and turns its answer into an alert whose button
 * opens the install link. Both kinds of check run through check(), which stores the answer and the
 * time before it calls the completion. showNewVersionAlert() works from that stored answer, so it
 * shows nothing until a check has succeeded. The check date and the two switches are kept in
 * SettingsStore, while the environment, the last answer and the running flag last only as long as
 * the manager.
 */
#include "core/update/CheckUpdateManager.h"

#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/RequestErrorPath.h"
#include "core/update/CheckUpdateReqInfo.h"
#include "platform/AppScoped.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"
#include "platform/controllers/AlertView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewHook.h"

#include <QUrl>

namespace {

const QString kLatestCheckDate = QStringLiteral("latestCheckDate");
const QString kIgnoreCheckUpdate = QStringLiteral("ignoreCheckUpdate");
// Stored inverted: a device without this value reads false and therefore checks on launch.
const QString kNoCheckUpdateOnLaunch = QStringLiteral("noCheckUpdateOnLaunch");

// A function-local static is built on first use, so setLinkOpener() can replace the opener before
// any manager exists.
std::function<void(const QUrl &)> &linkOpener()
{
    static std::function<void(const QUrl &)> opener = [](const QUrl &url) { UrlOpener::openURL(url); };
    return opener;
}

// Looks the manager up at each change instead of keeping a pointer to it.
void forwardEnvironment(int code)
{
    CheckUpdateManager::shareManager()->setEnvironment(code);
}

} // namespace

CheckUpdateManager::CheckUpdateManager(QObject *parent)
    : QObject(parent)
{
}

CheckUpdateManager::~CheckUpdateManager() = default;

CheckUpdateManager *CheckUpdateManager::shareManager()
{
    // Setting the environment hands it to the checker from now on.
    AppEnvironment::setEnvironmentListener(&forwardEnvironment);
    return appScoped<CheckUpdateManager>();
}

void CheckUpdateManager::setLinkOpener(std::function<void(const QUrl &)> opener)
{
    linkOpener() = std::move(opener);
}

QString CheckUpdateManager::currentVersion()
{
    return AppInfo::bundleVersion();
}

void CheckUpdateManager::received(const CheckUpdateResInfo::Ptr &answer)
{
    // Stamped only when a version record arrived. A failed check leaves the old date, so
    // shouldCheckUpdate() still reports the check as due.
    setLatestCheckDate(QDateTime::currentDateTime());
    m_latestResInfo = answer;
}

// The caller's error callback, if any, hears of a failure; no message box is shown for it.
void CheckUpdateManager::check(Completion onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = CheckUpdateReqInfo::create();
    // The request may outlive the manager. A success that comes too late is then dropped, while a
    // failure is still passed to onError, which needs nothing from the manager.
    QPointer<CheckUpdateManager> self(this);
    request->setSuccBlock([self, onSucc, onError](RequestOperation *operation, const ResponseObject &object) {
        if (!self)
            return;
        // Cleared before the callbacks run, so a callback may start the next automatic check
        // itself.
        self->m_checking = false;
        const auto answer = object.as<CheckUpdateResInfo>();
        if (!answer) {
            // An answer that is no version record is a failed check: whoever asked (a busy box
            // over the settings) hears of it as of any other failure.
            if (onError) {
                auto error = CommonErrorResInfo::create();
                error->message = RequestErrorPath::networkMessage(0);
                onError(operation, error);
            }
            return;
        }
        self->received(answer);
        if (onSucc)
            onSucc(answer);
    });
    request->setErrorBlock([self, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
        if (self)
            self->m_checking = false;
        if (onError)
            onError(operation, error);
    });
    // Set before start(): an answer delivered from within start() would otherwise clear the flag
    // first and leave it stuck at true.
    m_checking = true;
    request->start();
}

void CheckUpdateManager::checkUpdateIfNeed(Completion completion)
{
    // Only a running check and the launch switch count here; the interval and the ignore flag are
    // weighed in shouldCheckUpdate().
    if (m_checking || !shouldCheckUpdateOnLaunch())
        return;
    // Silent on failure: the user did not ask for this check.
    check(std::move(completion), nullptr);
}

void CheckUpdateManager::checkUpdateManual(Completion onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // An automatic check in flight does not stop it.
    check(std::move(onSucc), std::move(onError));
}

void CheckUpdateManager::showNewVersionAlert()
{
    if (!m_latestResInfo)
        return;
    // The three texts go into one arg() call, which replaces in a single pass. A "%1" inside the
    // server's description therefore stays as written.
    const QString message = QStringLiteral("\n当前：v%1  最新：v%2\n\n%3")
                                .arg(currentVersion(), m_latestResInfo->versionString,
                                     m_latestResInfo->descriptionString.isNull() ? QString()
                                                                                 : m_latestResInfo->descriptionString);
    // Kept in the object because alertViewClickedButtonAtIndex() needs it later, when the button
    // is pressed, to know whether index 0 means update or cancel.
    m_forceUpdate = m_latestResInfo->forceUpdate;
    QPointer<CheckUpdateManager> self(this);
    AlertView *alert = nullptr;
    // Both handlers ignore the index they are given and pass a fixed one: 0 for the forced alert
    // with its single button, 1 for the alert that also has a cancel button.
    if (m_forceUpdate) {
        alert = AlertViewBlock::alertViewWithTitle(QStringLiteral("检测到新版本，是否更新？"), message, QString(),
                                                   {QStringLiteral("更新")},
                                                   [self](int) {
                                                       if (self)
                                                           self->alertViewClickedButtonAtIndex(0);
                                                   },
                                                   nullptr);
        // Replaced by another alert, it must not install anything: it comes back at the next
        // check while the server still asks for the update.
        if (alert)
            AlertViewHook::setClosesQuietlyWhenReplaced(alert);
    } else {
        alert = AlertViewBlock::alertViewWithTitle(QStringLiteral("检测到新版本，是否更新？"), message,
                                                   QStringLiteral("取消"), {QStringLiteral("更新")},
                                                   [self](int) {
                                                       if (self)
                                                           self->alertViewClickedButtonAtIndex(1);
                                                   },
                                                   nullptr);
    }
    // m_alert is a QPointer, so newVersionAlert() returns null once the alert has been deleted.
    m_alert = alert;
}

AlertView *CheckUpdateManager::newVersionAlert() const
{
    return m_alert.data();
}

void CheckUpdateManager::showNotNewVersionAlert()
{
    AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("当前已是最新版本"), QStringLiteral("确定"));
}

void CheckUpdateManager::alertViewClickedButtonAtIndex(int buttonIndex)
{
    // "更新" is the second button, or the only one of a forced alert.
    if (buttonIndex == 1 || (m_forceUpdate && buttonIndex == 0))
        downLoadNewVersion(m_latestResInfo);
}

void CheckUpdateManager::downLoadNewVersion(const CheckUpdateResInfo::Ptr &answer)
{
    if (!answer || answer->url.isEmpty())
        return;
    const QUrl url(answer->url);
    const QString scheme = url.scheme().toLower();
    // A relative path or a mailto text has no host and opens nothing. Plain http passes only in
    // the Develop environment.
    const bool web = url.isValid() && !url.host().isEmpty()
                     && (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && m_env == AppEnvironment::Develop));
    // An empty function may have been installed; calling it would throw, so the link is then
    // ignored.
    if (web && linkOpener())
        linkOpener()(url);
}

// In seconds, as shouldCheckUpdate() compares it with secsTo(). A new manager has environment 0
// and so waits 30 seconds; an unknown code gets the longest wait, a day.
double CheckUpdateManager::checkUpdateInterval() const
{
    switch (m_env) {
    case 0: return 30;
    case 1: return 3600;
    case 2: return 86400;
    case 3: return 3600;
    default: return 86400;
    }
}

QDateTime CheckUpdateManager::latestCheckDate() const
{
    // Without a stored date this is an invalid QDateTime, which shouldCheckUpdate() takes as never
    // checked.
    return SettingsStore::value(kLatestCheckDate).toDateTime();
}

void CheckUpdateManager::setLatestCheckDate(const QDateTime &date)
{
    SettingsStore::setValue(kLatestCheckDate, date);
    SettingsStore::sync();
}

void CheckUpdateManager::ignoreCheckUpdate()
{
    SettingsStore::setValue(kIgnoreCheckUpdate, true);
    SettingsStore::sync();
}

bool CheckUpdateManager::isIgnoredCheckUpdate() const
{
    return SettingsStore::value(kIgnoreCheckUpdate).toBool();
}

bool CheckUpdateManager::shouldCheckUpdate() const
{
    if (isIgnoredCheckUpdate())
        return false;
    const QDateTime latest = latestCheckDate();
    if (!latest.isValid())
        return true;
    // With an interval of 3600, a check 3599 seconds ago is too recent and one 3600 seconds ago is
    // due. A stored date in the future gives a negative difference and holds the check back until
    // the clock passes it.
    return latest.secsTo(QDateTime::currentDateTime()) >= checkUpdateInterval();
}

bool CheckUpdateManager::shouldCheckUpdateOnLaunch() const
{
    return !SettingsStore::value(kNoCheckUpdateOnLaunch, false).toBool();
}

void CheckUpdateManager::setShouldCheckUpdateOnLaunch(bool check)
{
    SettingsStore::setValue(kNoCheckUpdateOnLaunch, !check);
    SettingsStore::sync();
}
