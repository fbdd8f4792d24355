/*
 * Sets the shared HTML screen up with the train/21rule page, its title and no bottom bar.
 */
#include "exam/screens/Rule21TrainController.h"

Rule21TrainController::Rule21TrainController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/21rule")));
    setTitle(QStringLiteral("21次法则练习"));
    setHidesBottomBarWhenPushed(true);
}

Rule21TrainController::~Rule21TrainController() = default;
