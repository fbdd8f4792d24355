/*
 * Points the shared HTML screen at the report/login page and gives it a title.
 */
#include "exam/screens/ReportLoginController.h"

ReportLoginController::ReportLoginController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("report/login")));
    setTitle(QStringLiteral("学员登录情况"));
}

ReportLoginController::~ReportLoginController() = default;
