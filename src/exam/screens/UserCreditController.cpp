/*
 * Points the base class's web page host at the credit record page and sets its title; it adds no
 * parameters or handlers.
 */
#include "exam/screens/UserCreditController.h"

UserCreditController::UserCreditController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/credit")));
    setTitle(QStringLiteral("学分记录"));
    setHidesBottomBarWhenPushed(true);
}

UserCreditController::~UserCreditController() = default;
