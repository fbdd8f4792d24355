#pragma once

#include "core/account/UserDetailResInfo.h"
#include "core/account/UserExperienceResInfo.h"
#include "core/net/BaseRequestInfo.h"

#include <QVariantMap>

#include <functional>
#include <memory>

class AttachmentModel;
class QImage;
class UserLoginResponseInfo;

// The user record and the session of the whole app: one process-wide current user, login and
// logout against the account service, the session headers of the service managers, the
// profile and captions loaded after login, the account actions screens call, and the user's
// folder in the documents folder, where the record and every per-user manager keep their
// files.
//
// Secrets on disk: the password never leaves memory; the ticket is kept in the record's own
// archive (userInfo.plist, owner-only) so that a session survives a restart.
class UserModel : public BaseModel, public std::enable_shared_from_this<UserModel>
{
    Q_GADGET
    LUMORA_MODEL(UserModel)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QVariant tenantID READ tenantID WRITE setTenantID)
    Q_PROPERTY(QString tenantCode READ tenantCode WRITE setTenantCode)
    Q_PROPERTY(QString post_name_tab MEMBER post_name_tab)
    Q_PROPERTY(QString position_name_tab MEMBER position_name_tab)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(QString ticket READ ticket WRITE setTicket)
    Q_PROPERTY(QVariant userId MEMBER userId)
    Q_PROPERTY(QVariant staff_id MEMBER staff_id)
    Q_PROPERTY(UserDetailResInfo::Ptr userDetail MEMBER userDetail)
    Q_PROPERTY(UserExperienceResInfo::Ptr userExperienceRes MEMBER userExperienceRes)
    Q_PROPERTY(qint64 gender MEMBER gender)
    Q_PROPERTY(bool isCurrentUser MEMBER isCurrentUser)
    Q_PROPERTY(QVariantMap moduleUseTimes MEMBER moduleUseTimes)

public:
    using ErrorBlock = BaseRequestInfo::ErrorBlock;
    using RequestSuccess = BaseRequestInfo::SuccessBlock;
    using LoginSuccess =
        std::function<void(const UserDetailResInfo::Ptr &, const std::shared_ptr<UserLoginResponseInfo> &)>;
    using ProfileSuccess = std::function<void(RequestOperation *, const UserDetailResInfo::Ptr &)>;
    using SigninStateSuccess = std::function<void(RequestOperation *, bool)>;
    using ExperienceSuccess = std::function<void(RequestOperation *, const UserExperienceResInfo::Ptr &)>;
    using UploadSuccess = std::function<void(const std::shared_ptr<AttachmentModel> &)>;

    static inline const QString kDefaultPostCaption = QStringLiteral("岗位");
    static inline const QString kDefaultPositionCaption = QStringLiteral("职位");
    static inline const QString kUserInfoFileName = QStringLiteral("userInfo.plist");

    // Spare; the session never sets it.
    QString id;
    QString post_name_tab = kDefaultPostCaption;
    QString position_name_tab = kDefaultPositionCaption;
    // As typed, trimmed.
    QString username;
    // As sent at login; replaced after a password change. Kept in memory only.
    QString password;
    // The profile's ids: 64-bit numbers, or invalid before the profile arrived.
    QVariant userId;
    QVariant staff_id;
    UserDetailResInfo::Ptr userDetail;
    UserExperienceResInfo::Ptr userExperienceRes;
    // Spare; the session never sets it.
    qint64 gender = 0;
    // Set when the record becomes the current user; never reset.
    bool isCurrentUser = false;
    // Screen class name → how often the user opened it.
    QVariantMap moduleUseTimes;

    // The current user. Any of them may answer nothing.
    static Ptr currentUser();
    // Makes the record current; a record (not none) pushes its session headers and is handed
    // to the course-file and download managers.
    static void setCurrentUser(const Ptr &user);
    // The current user, or a new empty record made current.
    static Ptr getOrCreateUser();
    // The most recently logged-in user as last archived, a fresh copy from disk each time.
    static Ptr lastUser();
    // The archive of that user's folder, or of the folder named by the user name alone.
    static Ptr getUserFromCacheWithUserThumb(const Ptr &user);
    // Always empty.
    static QList<Ptr> cacheUsers();

    QString ticket() const { return m_ticket; }
    void setTicket(const QString &ticket);
    QVariant tenantID() const { return m_tenantID; }
    void setTenantID(const QVariant &tenantID);
    QString tenantCode() const { return m_tenantCode; }
    void setTenantCode(const QString &tenantCode);

    // Whether the record holds a ticket.
    bool isLogined() const { return !m_ticket.isEmpty(); }
    // Same user id, and user name and tenant code equal ignoring case. A record that lacks
    // one of the three equals nothing, itself included.
    bool isEqual(const UserModel *other) const;

    // Writes userInfo.plist, owner-only, without the password; whether it succeeded.
    bool save() const;
    // Writes the ticket, tenant id, tenant code and multi-tenant flag into the headers of the
    // default, account, training and colleague-circle managers; absent or empty values leave
    // their header as it is.
    void setupHttpHeader();

    // Logs in with the user name, password and tenant code already in the record. The success
    // callback runs after the profile has arrived, the user heads the logged-in list, every
    // login-state observer has been told and the record is current.
    void loginForce(bool force, LoginSuccess onSucc, ErrorBlock onError);
    void loginOnSucc(LoginSuccess onSucc, ErrorBlock onError);
    // Whether the record is another user than the one who logged in last.
    bool ifChangeUser() const;
    // Empties the answer cache of every service.
    void onChangeUserLogin();

    // Sends the logout without waiting for it and logs out locally at once; neither callback
    // is ever called.
    void logoutOnSucc(const std::function<void()> &onSucc, const ErrorBlock &onError);
    void logoutRequest();
    // The local logout, also run on an invalid ticket.
    void onLogout();

    void fetchLoginUserDetailOnSucc(ProfileSuccess onSucc, ErrorBlock onError);
    void loadCustomFieldData();
    void fetchUserCustomFieldOnSucc(RequestSuccess onSucc, ErrorBlock onError);
    void ifSignTodayOnSucc(SigninStateSuccess onSucc, ErrorBlock onError);
    void signInOnSucc(RequestSuccess onSucc, ErrorBlock onError);
    // On success the new password replaces the one in memory; nothing is written.
    void changeOldPwd(const QString &oldPassword, const QString &newPassword, RequestSuccess onSucc,
                      ErrorBlock onError);
    void fetchExperienceInfo(ExperienceSuccess onSucc, ErrorBlock onError);
    // On success the profile's avatar address becomes the upload's; the record is not saved.
    void uploadPhotoWithImage(const QImage &image, UploadSuccess onSucc, ErrorBlock onError);
    // On success the profile's avatar address becomes the attachment's and the record is saved.
    void updateAvatarWithAttachments(const std::shared_ptr<AttachmentModel> &attachment, RequestSuccess onSucc,
                                     ErrorBlock onError);

    qint64 numberOfModuleUseTimes(const QString &className) const;
    void moduleUseTimesPlusOne(const QString &className);

    // The user's folder: the tenant code and the user name joined by "_". "/", "\", "%", "_"
    // and control characters in either are percent-encoded, so the folder stays one level
    // below the documents folder and no two users share one.
    QString userIdentifier() const;
    // The folder of that name in the documents folder, or an existing folder whose name
    // differs from it only in letter case.
    QString userRootDir() const;
    QString userResPath(const QString &name) const;
    QString userZipDir() const;
    QString userUnzipDir() const;
    QString userResumeDir() const;
    // Makes the user's folder (owner-only) with zip_res and unzip_res; failures are ignored.
    void createRootDirectoryIfNeed() const;
    // Whether the user's folder is, or would be made, a folder directly in the documents folder.
    bool isUserRootDirSafe() const;

private:
    Ptr self();
    void fetchLoginUserDetail(ProfileSuccess onSucc, ErrorBlock onError, bool useCache);
    // Undoes what a login answer put into the record and the headers.
    void rollBackLogin();

    QVariant m_tenantID;
    QString m_tenantCode;
    QString m_ticket;
};
