/*
 * Declares a page screen that adds only its construction; all other behaviour is inherited.
 */
#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The user's learning tracking.
class RankingController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RankingController)

public:
    explicit RankingController(QObject *parent = nullptr);
    ~RankingController() override;
};
