/*
 * Sets the shared HTML screen up with the train/rank page, its title and no bottom bar.
 */
#include "exam/screens/RankingController.h"

RankingController::RankingController(QObject *parent)
    : HtmlBaseController(parent)
{
    setHtmlPath(modulePagePath(QStringLiteral("train/rank")));
    setTitle(QStringLiteral("学习跟踪"));
    setHidesBottomBarWhenPushed(true);
}

RankingController::~RankingController() = default;
