/*
 * Points the shared HTML screen at the report/online page and gives it a title.
 */
#include "exam/screens/ReportOnlineController.h"

ReportOnlineController::ReportOnlineController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("report/online")));
    setTitle(QStringLiteral("在线时长查看"));
}

ReportOnlineController::~ReportOnlineController() = default;
