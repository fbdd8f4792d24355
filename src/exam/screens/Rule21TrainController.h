/*
 * Declares a page screen that adds only its construction; everything else comes from the base
 * class.
 */
#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The 21-times-rule practice.
class Rule21TrainController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rule21TrainController)

public:
    explicit Rule21TrainController(QObject *parent = nullptr);
    ~Rule21TrainController() override;
};
