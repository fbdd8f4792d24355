#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The report of the staff's time online.
class ReportOnlineController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportOnlineController)

public:
    explicit ReportOnlineController(QObject *parent = nullptr);
    ~ReportOnlineController() override;
};
