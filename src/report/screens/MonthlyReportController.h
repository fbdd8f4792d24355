#pragma once

#include "platform/controllers/ViewController.h"

// The monthly learning report of the manager's department.
class MonthlyReportController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyReportController)

public:
    explicit MonthlyReportController(QObject *parent = nullptr);
    ~MonthlyReportController() override;

};
