/*
 * Hosts an HTML exercise page and guards the way back with a flag that the page controls. h5Param
 * hands the page its course id and pass level, registNativeHandlers sets the lock and lets the
 * page switch it over the script bridge, and actionAutoBack reads it to leave at once or ask
 * first.
 */
#include "coursescreens/screens/ExerciseViewController.h"

#include "platform/web/ScriptBridge.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerCallback.h"

ExerciseViewController::ExerciseViewController(QObject *parent)
    : HtmlBaseController(parent)
{
    setTitle(QStringLiteral("练习"));
    setHtmlPath(modulePagePath(QStringLiteral("train/exercise")));
}

ExerciseViewController::~ExerciseViewController() = default;

std::optional<QVariantMap> ExerciseViewController::h5Param()
{
    // A course id that does not convert to a number goes out as 0.
    return QVariantMap{{QStringLiteral("course_id"), m_course_id.toLongLong()},
                       {QStringLiteral("pass_level"), m_passLevel}};
}

void ExerciseViewController::registNativeHandlers()
{
    HtmlBaseController::registNativeHandlers();
    if (!bridge())
        return;
    // The page starts in the middle of a run: leaving must be confirmed until it says so.
    m_ifLockBackButton = true;
    // The handlers hold a guarded pointer, so a call that comes after the screen is gone does
    // nothing.
    QPointer<ExerciseViewController> self(this);
    bridge()->registerHandler(QStringLiteral("lock"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->m_ifLockBackButton = true;
    });
    bridge()->registerHandler(QStringLiteral("unlock"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        if (self)
            self->m_ifLockBackButton = false;
    });
}

void ExerciseViewController::actionAutoBack(QObject *sender)
{
    if (!m_ifLockBackButton) {
        ViewControllerAutoBackBarItem::goBack(this, sender);
        return;
    }
    // The answer can come after the screen or the sender is deleted, so both are guarded.
    // Cancelling has no handler and leaves the lock as it was.
    QPointer<ExerciseViewController> self(this);
    QPointer<QObject> from(sender);
    AlertViewBlock::alertViewWithTitle(QString(), QStringLiteral("是否终止练习？"), QStringLiteral("取消"),
                                       {QStringLiteral("确定")},
                                       [self, from](int) {
                                           if (self)
                                               ViewControllerAutoBackBarItem::goBack(self, from);
                                       },
                                       nullptr);
}

void ExerciseViewController::autoBackBarItem_actionBack(QObject *)
{
    ViewControllerCallback::finishOK(this);
}
