/*
 * Loads the bundle's memory page and hands it the task's review point and the curve's height. The
 * parameters are built in paramFromTask, for h5Param as well as for a refresh through the bridge.
 */
#include "coursescreens/screens/CourseCurveController.h"

#include "platform/ui/View.h"
#include "platform/ui/WheelPassOn.h"
#include "platform/web/ScriptBridge.h"

CourseCurveController::CourseCurveController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("studytask/memory")));
}

CourseCurveController::~CourseCurveController() = default;

void CourseCurveController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    // The curve fits its row and has nothing to scroll: the wheel over it turns the detail.
    WheelPassOn::install(view());
}

QVariantMap CourseCurveController::paramFromTask() const
{
    if (!m_task)
        return {};
    return QVariantMap{{QStringLiteral("number"), m_task->last_point}, {QStringLiteral("height"), kCurveHeight}};
}

std::optional<QVariantMap> CourseCurveController::h5Param()
{
    return paramFromTask();
}

void CourseCurveController::configWithMemoryModel(const MemoryTaskModel::Ptr &task)
{
    // Stored before the refresh: if there is no bridge yet the call below is dropped, but h5Param
    // then already answers with the new task.
    m_task = task;
    pageRefresh(paramFromTask());
}

void CourseCurveController::pageRefresh(const QVariantMap &param)
{
    if (param.isEmpty() || !bridge())
        return;
    bridge()->callHandler(QStringLiteral("pageRefresh"), param);
}
