#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The report of the staff's logins.
class ReportLoginController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportLoginController)

public:
    explicit ReportLoginController(QObject *parent = nullptr);
    ~ReportLoginController() override;
};
