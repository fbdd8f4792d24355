/*
 * Runs the exam page for one exam task: it supplies the page's start parameters, describes the
 * request for the paper and adds a "quit" handler to those of LockableExamHost. The exam id has to
 * be set before h5Param and earlyPageRequest are called, since both read it at that moment.
 */
#include "exam/screens/ExamStartController.h"

#include "platform/controllers/NavigationController.h"

ExamStartController::ExamStartController(QObject *parent)
    : LockableExamHost(parent)
{
}

ExamStartController::~ExamStartController() = default;

void ExamStartController::viewDidLoad()
{
    LockableExamHost::viewDidLoad();
    setTitle(QStringLiteral("考试"));
}

std::optional<QVariantMap> ExamStartController::h5Param()
{
    QVariantMap param;
    // A missing id is left out of the map rather than sent as 0, which toLongLong would give for
    // it.
    if (m_examId.isValid() && !m_examId.isNull())
        param.insert(QStringLiteral("examtask_id"), m_examId.toLongLong());
    if (const QVariant staff = staffIdText(); staff.isValid())
        param.insert(QStringLiteral("staff_id"), staff);
    // What the page kept of its attempts comes with its start, not a round trip later.
    param.insert(QStringLiteral("kept_records"), pageStoreRecords());
    return param;
}

std::optional<QVariantMap> ExamStartController::earlyPageRequest()
{
    // With id 42 this describes a get of examtask/paper/get with examtask_id 42.
    if (!m_examId.isValid() || m_examId.isNull())
        return std::nullopt;
    return QVariantMap{{QStringLiteral("method"), QStringLiteral("get")},
                       {QStringLiteral("path"), QStringLiteral("examtask/paper/get")},
                       {QStringLiteral("param"), QVariantMap{{QStringLiteral("examtask_id"), m_examId.toLongLong()}}}};
}

void ExamStartController::registNativeHandlers()
{
    LockableExamHost::registNativeHandlers();
    if (!bridge())
        return;
    QPointer<ExamStartController> self(this);
    bridge()->registerHandler(QStringLiteral("quit"), [self](const QVariant &, const ScriptBridge::ResponseCallback &) {
        // Pops directly instead of going through actionAutoBack, so the lock is not consulted.
        if (self && self->navigationController())
            self->navigationController()->popViewControllerAnimated(true);
    });
}
