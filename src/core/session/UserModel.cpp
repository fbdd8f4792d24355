/*
 * Keeps the record of the current user and runs its session: login, logout, profile requests,
 * request headers and the user's folder on disk. One slot holds the current record, and while a
 * record is in it, setting its ticket, tenant id or tenant code also updates the headers of the
 * session's HTTP managers. A login stores the ticket, fetches the profile with it and only then
 * announces the user; if the profile fails, the ticket is rolled back. Logout sends its request
 * first, while the headers still carry the ticket, and then takes the session apart. The folder
 * name is made from the tenant code and the user name, and the archive and resource paths are
 * built from it on each call.
 */
#include "core/session/UserModel.h"

#include "core/account/AccountValues.h"
#include "core/account/AttachmentModel.h"
#include "core/account/UpdateAvatarReqInfo.h"
#include "core/account/UploadPhotoReqInfo.h"
#include "core/account/UserChangePwdReqInfo.h"
#include "core/account/UserCustomFieldReqInfo.h"
#include "core/account/UserCustomFieldResInfo.h"
#include "core/account/UserDetailReqInfo.h"
#include "core/account/UserExperienceReqInfo.h"
#include "core/account/UserIsSigninReqInfo.h"
#include "core/account/UserLoginOutReqInfo.h"
#include "core/account/UserLoginReqInfo.h"
#include "core/account/UserLoginResponseInfo.h"
#include "core/account/UserSigninReqInfo.h"
#include "core/config/AppEnvironment.h"
#include "core/config/QZCustomConfig.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/AnswerCache.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RequestErrorPath.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/PropertyList.h"
#include "platform/VXProgressHUD.h"
#include "toolkit/foundation/DictionaryPath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

LUMORA_REGISTER_MODEL(UserModel)

namespace {

// setupHttpHeader() writes these headers and removeSessionHeaders() takes the session's out again.
// A new header that carries session data has to be added to both, or it would outlive the logout.
const QString kTicketHeader = QStringLiteral("ticket");
const QString kTenantIdHeader = QStringLiteral("tenantId");
const QString kTenantCodeHeader = QStringLiteral("tenant_code");
const QString kSaasHeader = QStringLiteral("is_saas");
const QString kPasswordKey = QStringLiteral("password");

// The execute bit is what lets the owner enter the folder and reach the files in it.
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

UserModel::Ptr &currentSlot()
{
    // Made at the first call, so it does not depend on the order in which static objects of other
    // source files are built.
    static UserModel::Ptr user;
    return user;
}

// The managers that carry the session: the default one and those of the account, training
// and colleague-circle services. The version service's never does.
QList<HttpManager *> sessionManagers()
{
    QList<HttpManager *> managers;
    for (HttpManager *manager : {HttpManager::shareHttp(), static_cast<HttpManager *>(AppEnvironment::httpMgrAccount()),
                                 static_cast<HttpManager *>(AppEnvironment::httpMgrTraining()),
                                 static_cast<HttpManager *>(AppEnvironment::httpMgrColleaguecircle())}) {
        // Several services may share one manager, which is then listed once; a service without a
        // manager is passed over.
        if (manager && !managers.contains(manager))
            managers.append(manager);
    }
    return managers;
}

// Nothing of an ended session may go out with the next request.
void removeSessionHeaders()
{
    for (HttpManager *manager : sessionManagers()) {
        // A reference to the manager's own map, so the changes apply to it directly.
        QVariantMap &headers = manager->httpHeaderInfo();
        headers.remove(kTicketHeader);
        headers.remove(kTenantIdHeader);
        // In a multi-tenant build the tenant code was typed by the user and goes with the session.
        // Otherwise it belongs to the build, so the build's own code is put back in place of the
        // user's.
        if (QZCustomConfig::isSaas())
            headers.remove(kTenantCodeHeader);
        else
            headers.insert(kTenantCodeHeader, QZCustomConfig::TenantCode());
    }
}

// Earlier versions kept "_" as typed in a folder name; only the folders they made are still
// looked for under such a name.
enum class Underscore { Escaped, Kept };

// Typed text as part of a folder name: characters that would leave the folder or be read as
// an escape, and "_", which joins the tenant code to the user name, are percent-encoded;
// everything else is kept as typed.
QString folderNamePart(const QString &text, Underscore underscore = Underscore::Escaped)
{
    QString part;
    part.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // "%" is encoded as well, so that different texts cannot give the same escaped part: "a_b"
        // becomes "a%5Fb", while a typed "a%5Fb" becomes "a%255Fb".
        if (code == u'/' || code == u'\\' || code == u'%' || code < 0x20 || code == 0x7f
            || (code == u'_' && underscore == Underscore::Escaped))
            part += QStringLiteral("%%1").arg(int(code), 2, 16, QLatin1Char('0')).toUpper();
        else
            part += c;
    }
    return part;
}

// True for a name that stands for exactly one entry inside a folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'));
}

// The folder of that name in the documents folder. File names are case-sensitive here and
// users are not, so an existing folder that differs only in letter case is the user's.
QString documentsFolder(const QString &name)
{
    const QDir documents(AppPaths::documentsDir());
    const QString exact = documents.filePath(name);
    // exists() follows links and is false for a dangling one, so links are asked about separately.
    if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink())
        return exact;
    // Sorted by name, so that among several folders differing only in letter case the same one is
    // found each time.
    const QStringList entries =
        documents.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return documents.filePath(entry);
    }
    // Nothing matches: this is the path at which the folder would be made.
    return exact;
}

UserModel::Ptr readUserArchive(const QString &path)
{
    auto archive = ObjectArchiver::readFile(path);
    if (!archive)
        return nullptr;
    // Older archives kept the password; it never comes back from disk.
    archive->remove(kPasswordKey);
    // Made through create() so that the record lives in a shared pointer and self() works on it.
    auto user = UserModel::create();
    ObjectArchiver::unarchive(*archive, *user);
    return user;
}

// Before "_" was escaped, the tenant code "A_B" with the user "C" and the tenant code "A" with
// the user "B_C" shared the folder "A_B_C". Such a folder moves to the user's own name, with
// all it holds, once: only when its archive names this user (the name alone may be split more
// than one way), and never over a folder that has the new name already. Nothing on disk names
// the folder by its path (every path into it is made from the user record when used), so
// nothing else needs to change.
void moveFolderOfOldName(const UserModel &user)
{
    const QString oldName = folderNamePart(user.tenantCode(), Underscore::Kept) + QLatin1Char('_')
                            + folderNamePart(user.username, Underscore::Kept);
    // The names differ only when the tenant code or the user name contains "_". For "acme" and
    // "bob" both are "acme_bob" and there is nothing to move.
    if (oldName == user.userIdentifier())
        return;
    const QFileInfo target(user.userRootDir());
    if (target.exists() || target.isSymLink())
        return;
    const QFileInfo found(documentsFolder(oldName));
    if (!found.isDir() || found.isSymLink())
        return;
    // A folder without a readable archive stays where it is, since nothing proves whose it is.
    const UserModel::Ptr owner = readUserArchive(QDir(found.filePath()).filePath(UserModel::kUserInfoFileName));
    if (!owner || owner->tenantCode().compare(user.tenantCode(), Qt::CaseInsensitive) != 0
        || owner->username.compare(user.username, Qt::CaseInsensitive) != 0)
        return;
    // A failed move is only logged. The folder keeps its old name, and the next call tries again
    // as long as nothing has taken the new one.
    if (!QDir().rename(found.filePath(), target.filePath()))
        qWarning().noquote() << "The user folder could not take its new name:" << found.filePath();
}

// A failure found on this side, delivered on the next turn like any request's.
void failLocally(RequestOperation *operation, const QString &message, const UserModel::ErrorBlock &onError)
{
    auto record = std::make_shared<CommonErrorResInfo>();
    record->message = message;
    record->httpCode = operation && operation->hasResponse() ? operation->statusCode() : 0;
    // What is needed from the operation is read before posting, and the callback gets null for it.
    // Without a callback the message is shown in the progress box instead.
    Dispatch::postToMain([record, onError] {
        if (onError)
            onError(nullptr, record);
        else
            VXProgressHUD::showErrorWithStatus(record->message);
    });
}

const QString kFolderRefusedMessage = QStringLiteral("无法创建用户目录，请联系管理员");

} // namespace

UserModel::Ptr UserModel::currentUser()
{
    return currentSlot();
}

// Null only empties the slot; headers and hooks are left alone, which is why onLogout() removes
// the headers itself. For a real user the headers are set before the hooks run.
void UserModel::setCurrentUser(const Ptr &user)
{
    currentSlot() = user;
    if (!user)
        return;
    user->isCurrentUser = true;
    user->setupHttpHeader();
    const SessionHooks &hooks = SessionHooks::shared();
    if (hooks.setupCurrentUser)
        hooks.setupCurrentUser(user);
    if (hooks.setCurrentDownloadingUser)
        hooks.setCurrentDownloadingUser(user);
}

// A current user does not mean a session: the record made here is empty and has no ticket until a
// login fills it.
UserModel::Ptr UserModel::getOrCreateUser()
{
    if (!currentSlot())
        setCurrentUser(create());
    return currentSlot();
}

// Read from disk on each call, so the result is a separate record and changing it does not change
// the current one.
UserModel::Ptr UserModel::lastUser()
{
    return getUserFromCacheWithUserThumb(UsersManager::usersManager()->recentlyLoginedUser());
}

UserModel::Ptr UserModel::getUserFromCacheWithUserThumb(const Ptr &user)
{
    if (!user)
        return nullptr;
    // Must come before the read below, which looks only under the present folder name.
    moveFolderOfOldName(*user);
    if (auto stored = readUserArchive(user->userResPath(kUserInfoFileName)))
        return stored;
    // Falls back to a folder named by the user name alone. The encoding leaves an empty name and
    // ".." as they are, so the name is checked before it is made into a path.
    const QString legacyName = folderNamePart(user->username, Underscore::Kept);
    if (!isPlainName(legacyName))
        return nullptr;
    return readUserArchive(QDir(documentsFolder(legacyName)).filePath(kUserInfoFileName));
}

QList<UserModel::Ptr> UserModel::cacheUsers()
{
    return {};
}

UserModel::Ptr UserModel::self()
{
    // Records live in shared pointers (create(), the archives, the JSON mapping); one that
    // does not cannot take part in a session.
    return weak_from_this().lock();
}

// Emptying the ticket does not take its header away, because setupHttpHeader() only adds what is
// set; removeSessionHeaders() does that.
void UserModel::setTicket(const QString &ticket)
{
    m_ticket = ticket;
    if (currentSlot().get() == this)
        setupHttpHeader();
}

void UserModel::setTenantID(const QVariant &tenantID)
{
    m_tenantID = AccountValues::idNumber(tenantID);
    if (currentSlot().get() == this)
        setupHttpHeader();
}

void UserModel::setTenantCode(const QString &tenantCode)
{
    m_tenantCode = tenantCode;
    if (currentSlot().get() == this)
        setupHttpHeader();
}

// Each record needs an id, a user name and a tenant code, or the answer is false, even for a
// record compared with itself. Names and codes are compared without regard to case, so "Bob" and
// "bob" match.
bool UserModel::isEqual(const UserModel *other) const
{
    if (!other)
        return false;
    const QVariant mine = AccountValues::idNumber(userId);
    const QVariant theirs = AccountValues::idNumber(other->userId);
    if (!mine.isValid() || !theirs.isValid() || username.isNull() || other->username.isNull()
        || m_tenantCode.isNull() || other->m_tenantCode.isNull())
        return false;
    return mine.toLongLong() == theirs.toLongLong()
           && username.compare(other->username, Qt::CaseInsensitive) == 0
           && m_tenantCode.compare(other->m_tenantCode, Qt::CaseInsensitive) == 0;
}

// False when the folder is refused or the archive could not be written. The password is left out
// of the archive, and the file is readable by its owner only.
bool UserModel::save() const
{
    if (!isUserRootDirSafe())
        return false;
    const QString root = userRootDir();
    if (!QFileInfo(root).isDir())
        QDir().mkdir(root, kOwnerOnlyFolder);
    ObjectArchiver::Options options;
    options.excludedKeys = {kPasswordKey};
    return ObjectArchiver::archiveToFile(userResPath(kUserInfoFileName), ObjectArchiver::archive(*this, options),
                                         PropertyList::ownerOnly);
}

// Adds or replaces headers and removes none: an empty ticket or tenant code, or an unset tenant
// id, leaves whatever header was there.
void UserModel::setupHttpHeader()
{
    const bool saas = QZCustomConfig::isSaas();
    for (HttpManager *manager : sessionManagers()) {
        QVariantMap &headers = manager->httpHeaderInfo();
        if (!m_ticket.isEmpty())
            headers.insert(kTicketHeader, m_ticket);
        if (m_tenantID.isValid())
            headers.insert(kTenantIdHeader, QString::number(m_tenantID.toLongLong()));
        if (!m_tenantCode.isEmpty())
            headers.insert(kTenantCodeHeader, m_tenantCode);
        headers.insert(kSaasHeader, saas);
    }
}

// Two requests in a row: the login answer brings the ticket, and the profile is then fetched with
// it. onSucc runs only when both have succeeded; a failure of either goes to onError.
void UserModel::loginForce(bool force, LoginSuccess onSucc, ErrorBlock onError)
{
    const Ptr me = self();
    // Everything of the login reads and writes the user's folder by its present name.
    moveFolderOfOldName(*this);
    // Refused before anything is sent, so no session is opened for a user whose folder could not
    // be used.
    if (!me || !isUserRootDirSafe()) {
        failLocally(nullptr, kFolderRefusedMessage, onError);
        return;
    }
    auto request = UserLoginReqInfo::create();
    request->tenant_code = m_tenantCode;
    request->user_name = username;
    request->password = password;
    request->skip_duplicate_entries = force;
    request->setErrorBlock(onError);
    // The blocks hold the record itself, which keeps it alive until the last answer has come.
    request->setSuccBlock([me, onSucc, onError](RequestOperation *operation, const ResponseObject &object) {
        const auto answer = object.as<UserLoginResponseInfo>();
        if (!answer || answer->ticket.isEmpty()) {
            // No session came back: nothing to store, nothing to tell.
            failLocally(operation, RequestErrorPath::networkMessage(0), onError);
            return;
        }
        // Must precede the profile request, which needs the ticket in the headers; the setter puts
        // it there when this is the current record.
        me->setTicket(answer->ticket);
        me->setTenantID(answer->tenantId);
        me->createRootDirectoryIfNeed();
        // The comparison runs before addLoginUser() registers this login, and the old answers are
        // dropped before the profile request goes out.
        if (me->ifChangeUser())
            me->onChangeUserLogin();
        me->fetchLoginUserDetail(
            [me, onSucc, answer](RequestOperation *, const UserDetailResInfo::Ptr &profile) {
                UsersManager::usersManager()->addLoginUser(me);
                UserStateObserver::shareObserver()->notifyUserLogin(me);
                // The slot is written directly here, so the hooks that setCurrentUser() calls do
                // not run at this point.
                currentSlot() = me;
                if (onSucc)
                    onSucc(profile, answer);
            },
            [me, onError](RequestOperation *operation, const ErrorInfoPtr &error) {
                // Rolled back first, so onError already finds the record without a session.
                me->rollBackLogin();
                if (onError)
                    onError(operation, error);
            },
            // A cached profile would be delivered a second time when the network's differs,
            // and the observers would hear of one login twice.
            false);
    });
    request->start();
}

void UserModel::loginOnSucc(LoginSuccess onSucc, ErrorBlock onError)
{
    loginForce(false, std::move(onSucc), std::move(onError));
}

// User name, password and tenant code stay, so another attempt can use them. The headers are
// touched only when this record is current, as they would otherwise belong to another user.
void UserModel::rollBackLogin()
{
    m_ticket.clear();
    m_tenantID.clear();
    if (currentSlot().get() == this)
        removeSessionHeaders();
}

// With no stored last user this is true, since isEqual() is false for null.
bool UserModel::ifChangeUser() const
{
    const Ptr last = lastUser();
    return !isEqual(last.get());
}

void UserModel::onChangeUserLogin()
{
    AnswerCache::clear();
}

void UserModel::logoutOnSucc(const std::function<void()> &, const ErrorBlock &)
{
    // Started before onLogout(), which takes the ticket out of the headers that the request needs.
    logoutRequest();
    onLogout();
}

void UserModel::logoutRequest()
{
    auto request = UserLoginOutReqInfo::create();
    // The answer is of no interest, and a refusal must not look like an invalid ticket.
    request->setSuccBlock([](RequestOperation *, const ResponseObject &) {});
    request->setFailBlock([](RequestOperation *, const HttpError &) {});
    request->start();
}

void UserModel::onLogout()
{
    // Keeps the record alive while the slot lets go of it.
    const Ptr me = self();
    // Null only for a record that does not live in a shared pointer; the rest of the logout still
    // runs.
    if (me)
        UsersManager::usersManager()->addLogoutUer(me);
    const SessionHooks &hooks = SessionHooks::shared();
    if (hooks.pauseAllDownloads)
        hooks.pauseAllDownloads();
    // Downloads are paused and the observers told while the ticket is still in place; from the
    // next line on the session is gone.
    UserStateObserver::shareObserver()->notifyUserLogout(me);
    setTicket(QString());
    // Has to follow setTicket(), which, on the current record, writes the tenant headers once
    // more.
    removeSessionHeaders();
    // Answers of this user's requests still in flight are not kept for whoever comes next.
    AnswerCache::endSession();
    // Saved after the ticket is cleared, so the archive holds no ticket of the ended session.
    save();
    setCurrentUser(nullptr);
    if (hooks.cancelAllLocalNotifications)
        hooks.cancelAllLocalNotifications();
    if (hooks.setApplicationIconBadgeNumber)
        hooks.setApplicationIconBadgeNumber(0);
}

// With the cache on, onSucc can run twice: once with the stored profile and again when the
// network's differs.
void UserModel::fetchLoginUserDetailOnSucc(ProfileSuccess onSucc, ErrorBlock onError)
{
    fetchLoginUserDetail(std::move(onSucc), std::move(onError), true);
}

void UserModel::fetchLoginUserDetail(ProfileSuccess onSucc, ErrorBlock onError, bool useCache)
{
    const Ptr me = self();
    auto request = UserDetailReqInfo::create();
    request->setUseCache(useCache);
    request->setSuccBlock([me, onSucc, onError](RequestOperation *operation, const ResponseObject &object) {
        const auto profile = object.as<UserDetailResInfo>();
        if (!profile) {
            failLocally(operation, RequestErrorPath::networkMessage(0), onError);
            return;
        }
        // The record is filled before onSucc runs, so a callback can already read the user id and
        // staff id from it.
        if (me) {
            me->userDetail = profile;
            me->userId = AccountValues::idNumber(profile->user_id);
            me->staff_id = AccountValues::idNumber(profile->staff_id);
        }
        if (onSucc)
            onSucc(operation, profile);
    });
    request->setErrorBlock(onError);
    request->start();
    // Sent without waiting for the profile. It works on the current user, and its failure does not
    // affect the callbacks given here.
    loadCustomFieldData();
}

void UserModel::loadCustomFieldData()
{
    const Ptr user = currentUser();
    if (!user)
        return;
    // Held weakly, so the request does not keep a record alive after logout. An answer that comes
    // late goes to the record it was asked for, not to the user who is current by then.
    const std::weak_ptr<UserModel> weak = user;
    user->fetchUserCustomFieldOnSucc(
        [weak](RequestOperation *, const ResponseObject &object) {
            const Ptr target = weak.lock();
            if (!target)
                return;
            const auto captions = object.as<UserCustomFieldResInfo>();
            // Only a missing caption is replaced by the default; an empty one from the service is
            // kept.
            target->post_name_tab = captions && !captions->post.isNull() ? captions->post : kDefaultPostCaption;
            target->position_name_tab =
                captions && !captions->position.isNull() ? captions->position : kDefaultPositionCaption;
        },
        [weak](RequestOperation *, const ErrorInfoPtr &) {
            if (const Ptr target = weak.lock()) {
                target->post_name_tab = kDefaultPostCaption;
                target->position_name_tab = kDefaultPositionCaption;
            }
        });
}

void UserModel::fetchUserCustomFieldOnSucc(RequestSuccess onSucc, ErrorBlock onError)
{
    auto request = UserCustomFieldReqInfo::create();
    // The two captions asked for, separated by a comma; loadCustomFieldData() reads a field of the
    // answer for each.
    request->keys = QStringLiteral("post,position");
    request->setUseCache(false);
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::ifSignTodayOnSucc(SigninStateSuccess onSucc, ErrorBlock onError)
{
    auto request = UserIsSigninReqInfo::create();
    // The answer changes as soon as the user signs in, so a stored one could be wrong.
    request->setUseCache(false);
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &object) {
        const bool signedIn =
            DictionaryPath::boolAtPath(object.json().toObject().toVariantMap(), QStringLiteral("flag"));
        if (onSucc)
            onSucc(operation, signedIn);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::signInOnSucc(RequestSuccess onSucc, ErrorBlock onError)
{
    auto request = UserSigninReqInfo::create();
    const QVariant id = AccountValues::idNumber(userId);
    // Without a valid id the request keeps the value it was created with.
    if (id.isValid())
        request->userId = QString::number(id.toLongLong());
    request->setSuccBlock(std::move(onSucc));
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::changeOldPwd(const QString &oldPassword, const QString &newPassword, RequestSuccess onSucc,
                             ErrorBlock onError)
{
    const Ptr me = self();
    auto request = UserChangePwdReqInfo::create();
    request->pass_old = oldPassword;
    request->pass_new = newPassword;
    request->setSuccBlock([me, newPassword, onSucc](RequestOperation *operation, const ResponseObject &object) {
        // Replaced only after the service has accepted the change, so a refusal leaves the old
        // password in the record.
        if (me)
            me->password = newPassword;
        if (onSucc)
            onSucc(operation, object);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::fetchExperienceInfo(ExperienceSuccess onSucc, ErrorBlock onError)
{
    const Ptr me = self();
    auto request = UserExperienceReqInfo::create();
    request->setSuccBlock([me, onSucc](RequestOperation *operation, const ResponseObject &object) {
        const auto experience = object.as<UserExperienceResInfo>();
        // An answer of another kind keeps the values already held, while onSucc then receives
        // null.
        if (me && experience)
            me->userExperienceRes = experience;
        if (onSucc)
            onSucc(operation, experience);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::uploadPhotoWithImage(const QImage &image, UploadSuccess onSucc, ErrorBlock onError)
{
    const Ptr me = self();
    auto request = UploadPhotoReqInfo::create();
    request->setImage(image);
    request->setSuccBlock([me, onSucc](RequestOperation *, const ResponseObject &object) {
        const auto attachment = object.as<AttachmentModel>();
        // Changes the picture in memory only. updateAvatarWithAttachments() is the step that tells
        // the service and saves the record.
        if (me && me->userDetail && attachment)
            me->userDetail->header_url = QUrl(attachment->filepath);
        if (onSucc)
            onSucc(attachment);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void UserModel::updateAvatarWithAttachments(const std::shared_ptr<AttachmentModel> &attachment,
                                            RequestSuccess onSucc, ErrorBlock onError)
{
    const Ptr me = self();
    // Copied out before the request, so the block does not depend on the attachment. Without an
    // attachment an empty address is sent.
    const QString address = attachment ? attachment->filepath : QString();
    auto request = UpdateAvatarReqInfo::create();
    request->photo = address;
    request->setSuccBlock([me, address, onSucc](RequestOperation *operation, const ResponseObject &object) {
        if (me) {
            if (me->userDetail)
                me->userDetail->header_url = QUrl(address);
            me->save();
        }
        if (onSucc)
            onSucc(operation, object);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// A class that was never counted gives 0, so its first moduleUseTimesPlusOne() stores 1.
qint64 UserModel::numberOfModuleUseTimes(const QString &className) const
{
    return moduleUseTimes.value(className).toLongLong();
}

void UserModel::moduleUseTimesPlusOne(const QString &className)
{
    moduleUseTimes.insert(className, numberOfModuleUseTimes(className) + 1);
}

// The joining "_" is the only plain one in the result, so each pair has its own name: "A_B" with
// "C" gives "A%5FB_C", and "A" with "B_C" gives "A_B%5FC".
QString UserModel::userIdentifier() const
{
    return folderNamePart(m_tenantCode) + QLatin1Char('_') + folderNamePart(username);
}

// Looked up on disk at each call, so the path can change once a folder has been moved or created.
// It is returned whether or not the folder exists.
QString UserModel::userRootDir() const
{
    return documentsFolder(userIdentifier());
}

QString UserModel::userResPath(const QString &name) const
{
    return QDir(userRootDir()).filePath(name);
}

QString UserModel::userZipDir() const
{
    return userResPath(QStringLiteral("zip_res"));
}

QString UserModel::userUnzipDir() const
{
    return userResPath(QStringLiteral("unzip_res"));
}

// Unlike zip_res and unzip_res, this folder is not made by createRootDirectoryIfNeed().
QString UserModel::userResumeDir() const
{
    return userResPath(QStringLiteral("resume_res"));
}

void UserModel::createRootDirectoryIfNeed() const
{
    const QString root = userRootDir();
    const QDir parent = QFileInfo(root).dir();
    // The root comes first because mkdir() makes a single level and fails when the parent is
    // absent. Folders already there are left as they are, permissions included.
    for (const QString &folder : {root, QDir(root).filePath(QStringLiteral("zip_res")),
                                  QDir(root).filePath(QStringLiteral("unzip_res"))}) {
        if (!QFileInfo(folder).isDir())
            parent.mkdir(folder, kOwnerOnlyFolder);
    }
}

// Run before a login and before each save. It accepts a folder directly inside the documents
// folder, or a name there that is still free.
bool UserModel::isUserRootDirSafe() const
{
    const QFileInfo root(userRootDir());
    if (!isPlainName(root.fileName()))
        return false;
    const QFileInfo documents(AppPaths::documentsDir());
    if (QDir::cleanPath(root.absolutePath()) != QDir::cleanPath(documents.absoluteFilePath()))
        return false;
    // Nothing there yet, so the folder can be created. A dangling link does not count as free: it
    // goes on and fails the folder test below.
    if (!root.exists() && !root.isSymLink())
        return true;
    // An existing entry must be a folder that really lies in the documents folder, not a
    // link elsewhere or a file.
    if (!root.isDir())
        return false;
    // Links are resolved on both sides, because the documents folder may itself be reached through
    // one. A user folder that is a link to "/tmp/x" resolves to the parent "/tmp" and is refused.
    const QString canonical = root.canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).absolutePath() == documents.canonicalFilePath();
}
