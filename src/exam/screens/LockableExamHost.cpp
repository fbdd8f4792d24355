/*
 * Keeps the lock that decides whether going back from an exam page needs a confirmation.
 * Registering the handlers sets the lock, the page's messages switch it, and actionAutoBack reads
 * it on each press of back. Subclasses replace the question, and use staffIdText for their start
 * parameters.
 */
#include "exam/screens/LockableExamHost.h"

#include "core/session/UserModel.h"
#include "exam/screens/ExamNotifications.h"
#include "platform/NotificationCenter.h"
#include "toolkit/alert/AlertViewBlock.h"

LockableExamHost::LockableExamHost(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/exam")));
}

LockableExamHost::~LockableExamHost() = default;

QString LockableExamHost::leaveQuestion() const
{
    return QStringLiteral("是否终止考试？");
}

QVariant LockableExamHost::staffIdText()
{
    const UserModel::Ptr user = UserModel::currentUser();
    // An invalid value stands for no user, no staff id or an empty one; callers test isValid and
    // then leave staff_id out.
    if (!user || !user->staff_id.isValid() || user->staff_id.isNull())
        return {};
    const QString text = user->staff_id.toString();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void LockableExamHost::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    // Set before the bridge is checked, so the host is locked even when there is no bridge.
    // Registering again also locks again, whatever the page had set before.
    m_ifLockBackButton = true;
    if (!bridge())
        return;
    QPointer<LockableExamHost> self(this);
    bridge()->registerHandler(QStringLiteral("lock"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->m_ifLockBackButton = true;
    });
    bridge()->registerHandler(QStringLiteral("unlock"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->m_ifLockBackButton = false;
    });
    bridge()->registerHandler(QStringLiteral("notifyCourseListRefresh"),
                              [self](const QVariant &data, const ScriptBridge::ResponseCallback &) {
                                  if (self)
                                      self->notifyCourseListRefresh(data);
                              });
}

void LockableExamHost::notifyCourseListRefresh(const QVariant &data)
{
    // Only a key-value object is passed on; anything else gives a notice without it.
    const QVariantMap userInfo = data.metaType().id() == QMetaType::QVariantMap ? data.toMap() : QVariantMap();
    // The host itself is the sender, so an observer can tell which page reported.
    NotificationCenter::defaultCenter()->post(H5ExamPassedNotification, this, userInfo);
}

void LockableExamHost::actionAutoBack(QObject *sender)
{
    if (!m_ifLockBackButton) {
        ViewControllerAutoBackBarItem::goBack(this, sender);
        return;
    }
    // The alert is answered later, when the host may be gone, hence the guarded pointer.
    QPointer<LockableExamHost> self(this);
    AlertViewBlock::alertViewWithTitle(QString(), leaveQuestion(), QStringLiteral("取消"), {QStringLiteral("确定")},
                                       [self](int) {
                                           // The lock is not read again here: once the user
                                           // confirms, the page is left even if it sent "lock"
                                           // meanwhile. The original sender is not kept, so null
                                           // is passed.
                                           if (self)
                                               ViewControllerAutoBackBarItem::goBack(self, nullptr);
                                       },
                                       nullptr);
}
