/*
 * Opens the exam web page with parameters that ask for history mode and name the exam task.
 */
#include "exam/screens/ExamHistoryController.h"

ExamHistoryController::ExamHistoryController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/exam")));
}

ExamHistoryController::~ExamHistoryController() = default;

void ExamHistoryController::viewDidLoad()
{
    HtmlBaseController::viewDidLoad();
    setTitle(QStringLiteral("答卷回顾"));
}

std::optional<QVariantMap> ExamHistoryController::h5Param()
{
    QVariantMap param{{QStringLiteral("is_history"), true}};
    // Without an id the key is left out, since converting a missing value would send 0 as if it
    // were a task.
    if (m_examId.isValid() && !m_examId.isNull())
        param.insert(QStringLiteral("examtask_id"), m_examId.toLongLong());
    return param;
}
