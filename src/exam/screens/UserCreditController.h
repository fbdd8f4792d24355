/*
 * Declares a web page screen that adds nothing to `HtmlBaseController` but its own construction
 * and destruction.
 */
#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The user's credit record.
class UserCreditController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserCreditController)

public:
    explicit UserCreditController(QObject *parent = nullptr);
    ~UserCreditController() override;
};
